#include "app/command_line.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>

#include "app/console_answer.h"
#include "app/console_text.h"
#include "app/standard_input_source.h"
#include "compiler/compiler.h"
#include "compiler/line_origins.h"
#include "compiler/run_target.h"
#include "compiler/run_warnings.h"
#include "compiler/value_limit.h"
#include "foundation/code_page.h"
#include "foundation/program_folders.h"
#include "foundation/project_contact.h"
#include "foundation/text.h"
#include "foundation/uncaught_error.h"
#include "foundation/version.h"
#include "workbench/workbench.h"

namespace lark {

namespace {

using Action = CommandLineOptions::Action;

// The years of the copyright line of --version.
constexpr const char* kCopyrightYears = "2027";

void PrintText(std::ostream& out, const std::string& codepage, const std::string& text,
               const char* indent = "") {
    out << indent << ForConsole(EscapeMessageControlBytes(text), codepage) << "\n";
}

// A message of the program itself, on standard error.
void SayError(const std::string& codepage, const std::string& message) {
    PrintText(std::cerr, codepage, ProgramMessage(message));
}

// What input() asks for, on a terminal or from a pipe: the prompt goes to standard error
// (standard output may carry the compiled input), the answer is the next line of standard
// input; at its end nobody is there to answer. A line longer than a value may be, or a
// read that fails, stops the run.
std::optional<std::string> AskOnConsole(Compiler& compiler, const Session& session,
                                        const std::string& prompt) {
    std::cerr << ForConsole(prompt, session.codepage) << "\n";
    const ConsoleAnswer answer = ReadConsoleAnswer(stdin);
    switch (answer.outcome) {
        case ConsoleAnswer::Outcome::Line:
            break;
        case ConsoleAnswer::Outcome::End:
            return std::nullopt;
        case ConsoleAnswer::Outcome::TooLong:
            compiler.fail(compiler.text("Functions.inputTooLong", TextLimitText()));
            return std::nullopt;
        case ConsoleAnswer::Outcome::Failed:
            compiler.fail(compiler.text("Functions.inputFailed", std::strerror(answer.error)));
            return std::nullopt;
    }
    return ConsoleIsUtf8() ? Utf8ToCodePage(answer.line, session.codepage) : answer.line;
}

// The usage line (under 80 columns), what it does, and the window without a source.
void PrintUsage(std::ostream& out, const InstalledTexts& installed) {
    for (const char* key : {"Cli.usage", "Cli.usageWhat", "Cli.usage2"}) {
        PrintText(out, installed.codepage, installed.texts.text(key));
    }
}

int PrintHelp(const InstalledTexts& installed) {
    const auto line = [&installed](const char* key, const char* indent = "") {
        PrintText(std::cout, installed.codepage, installed.texts.text(key), indent);
    };
    PrintUsage(std::cout, installed);
    std::cout << "\n";
    line("Cli.options");
    for (const char* key : {"Cli.optD", "Cli.optCompileOnly", "Cli.optNoWait", "Cli.optW",
                            "Cli.optTrace", "Cli.optOrigins", "Cli.optMessageBox",
                            "Cli.optNoMessageBox", "Cli.optVersion", "Cli.optHelp"}) {
        line(key, "  ");
    }
    std::cout << "\n";
    line("Cli.draw");
    for (const char* key : {"Cli.optDraw", "Cli.optLongSection", "Cli.optSelect"}) {
        line(key, "  ");
    }
    std::cout << "\n";
    line("Cli.exitCodes");
    line("Cli.exitCodes2");
    std::cout << "\n";
    PrintText(std::cout, installed.codepage,
              installed.texts.text("Cli.bugs", Contact().bugReports));
    PrintText(std::cout, installed.codepage,
              installed.texts.text("Cli.homepage", Contact().homepage));
    return kRunComplete;
}

int PrintVersion() {
    std::cout << "larkspire (Larkspire) " << VersionText(CurrentVersion()) << "\n"
              << "Copyright (C) " << kCopyrightYears << " The Larkspire developers.\n"
              << "License MIT <https://opensource.org/licenses/MIT>.\n"
              << "This is free software: you are free to change and redistribute it.\n"
              << "There is NO WARRANTY, to the extent permitted by law.\n";
    return kRunComplete;
}

// The refusal, then the usage, both on standard error.
int Refuse(const InstalledTexts& installed, const std::string& message) {
    SayError(installed.codepage, message);
    PrintUsage(std::cerr, installed);
    return kStartupFailed;
}

// The compiled MX input, piece by piece, as the terminal shows texts.
// The lines as PrintText prints them, gathered into large blocks: a piece of a million
// lines is a few hundred writes.
// False when standard output took it not (a full disk, a closed pipe).
bool PrintPiece(const Session& session, const std::vector<std::string>& lines) {
    constexpr size_t kBlock = size_t{1} << 16;
    const ConsoleConverter forConsole(session.codepage);
    std::string block;
    for (const std::string& line : lines) {
        block += forConsole(line);
        block += '\n';
        if (block.size() >= kBlock) {
            if (!std::cout.write(block.data(), static_cast<std::streamsize>(block.size()))) {
                return false;
            }
            block.clear();
        }
    }
    std::cout.write(block.data(), static_cast<std::streamsize>(block.size()));
    return static_cast<bool>(std::cout.flush());
}

int RunEntry(Workbench& workbench, const CommandLineOptions& options,
             const CommandLineBoxes& boxes) {
    const Session& session = workbench.session();
    const auto stop = [&](const std::string& message) {
        SayError(session.codepage, message);
        if (boxes.runStopped) {
            boxes.runStopped(session, message);
        }
        return kRunStopped;
    };
    // The project is this run's from before its database is opened (the first of two runs
    // on a new project creates it while the other waits) until its session is closed.
    const ProjectHold hold = workbench.holdProject(
        {options.noWait ? ProjectWait::Refuse : ProjectWait::Wait,
         [&session](const std::string& projectDir) {
             std::cerr << ForConsole(
                              ProgramMessage(session.texts.text("Project.lockWaiting", projectDir)),
                              session.codepage)
                       << std::endl;
         }});
    if (hold.refused()) {
        return stop(hold.refusal());
    }
    if (const std::string openError = workbench.openProject(); !openError.empty()) {
        const std::string message =
            session.texts.text("Cli.projectFailed", workbench.mx().projectFolder(), openError);
        SayError(session.codepage, message);
        if (boxes.startupFailed) {
            boxes.startupFailed(session, message);
        }
        return kStartupFailed;
    }
    Compiler& compiler = workbench.compiler();
    std::string entry = options.entry;
    if (entry == kStandardInputEntry) {
        std::string why;
        entry = ProvideStandardInputSource(compiler, session.projectDir, why);
        if (entry.empty()) {
            workbench.close();
            return stop(why);
        }
    }
    compiler.ui.askInput = [&compiler, &session](const std::string& prompt, const std::string&) {
        return AskOnConsole(compiler, session, prompt);
    };
    compiler.setPresets(options.assignments);
    compiler.warnings().mode = options.warnings == "none"    ? WarningMode::None
                               : options.warnings == "error" ? WarningMode::Error
                                                             : WarningMode::Shown;
    if (options.trace) {
        compiler.ui.trace = [&session](const std::string& line) {
            PrintText(std::cerr, session.codepage, line);
        };
    }
    if (!options.originsFile.empty() && !compiler.origins().writeTableTo(options.originsFile)) {
        return stop(session.texts.text("Compiler.originsFailed", options.originsFile));
    }
    // --compile-only writes the input to standard output instead of running it.
    // A piece that standard output does not take stops the run: its reader gets no input
    // that looks complete but is not.
    PreviewRun preview([&session, &compiler](const std::vector<std::string>& lines) {
        if (!compiler.stopped() && !PrintPiece(session, lines)) {
            compiler.failPlain(compiler.text("Cli.writeFailed", std::strerror(errno)));
        }
    });
    RunRequest request{{entry}};
    request.target = options.compileOnly ? &preview : nullptr;
    const RunOutcome outcome = workbench.run(request);
    for (const RunWarning& warning : compiler.warnings().all()) {
        PrintText(std::cerr, session.codepage, WarningText(compiler, warning));
    }
    const bool tableWritten = compiler.origins().finishTable();
    int code = outcome.complete() ? kRunComplete : stop(outcome.message);
    if (!tableWritten && code == kRunComplete) {
        code = stop(session.texts.text("Compiler.originsFailed", options.originsFile));
    }
    workbench.close();
    return code;
}

}  // namespace

int RunCommandLine(const CommandLineOptions& options, const CommandLineBoxes& boxes) {
    if (options.action == Action::Version) {
        return PrintVersion();
    }
    // The help, a refusal and the usage write nothing: the configuration folder is not
    // made for them.
    if (options.action != Action::Run) {
        const InstalledTexts installed = FindInstalledTexts();
        if (options.action == Action::Help) {
            return PrintHelp(installed);
        }
        if (options.action == Action::Refused) {
            return Refuse(installed,
                          installed.texts.text(options.refusalKey, options.refusalArgument));
        }
        PrintUsage(std::cerr, installed);
        return kStartupFailed;
    }
    Workbench workbench(FindProgramFolders());
    const Session& session = workbench.session();
    const StartupResult started = workbench.start(true);
    if (!started.notice.empty()) {
        SayError(session.codepage, started.notice);
    }
    if (!started.ok) {
        SayError(session.codepage, started.message);
        if (boxes.startupFailed) {
            boxes.startupFailed(session, started.message);
        }
        return kStartupFailed;
    }
    return RunEntry(workbench, options, boxes);
}

// The entry skips option parsing, so one that begins with "-" is run as it stands. An empty entry
// becomes the Window action and ends in the usage.
int RunCommandLine(const std::string& entry, const CommandLineBoxes& boxes, ProjectWait wait) {
    CommandLineOptions options;
    options.entry = entry;
    options.action = entry.empty() ? Action::Window : Action::Run;
    options.noWait = wait == ProjectWait::Refuse;
    return RunCommandLine(options, boxes);
}

}  // namespace lark

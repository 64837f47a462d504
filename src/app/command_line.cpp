#include "app/command_line.h"

#include <cstring>
#include <iostream>
#include <optional>

#include "app/console_answer.h"
#include "app/console_text.h"
#include "compiler/compiler.h"
#include "compiler/line_origins.h"
#include "compiler/run_target.h"
#include "compiler/run_warnings.h"
#include "compiler/value_limit.h"
#include "foundation/code_page.h"
#include "foundation/program_folders.h"
#include "foundation/text.h"
#include "foundation/version.h"
#include "workbench/workbench.h"

namespace lark {

namespace {

using Action = CommandLineOptions::Action;

void PrintText(std::ostream& out, const Session& session, const std::string& text,
               const char* indent = "") {
    out << indent << ForConsole(EscapeMessageControlBytes(text), session.codepage) << "\n";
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

int PrintUsage(const Session& session) {
    std::string usage = session.texts.text("Cli.usage");
    if (usage.empty()) {
        usage = "Usage: larkspire [OPTION]... SOURCE [[label]]";
    }
    PrintText(std::cout, session, usage);
    const std::string more = session.texts.text("Cli.usage2");
    if (!more.empty()) {
        PrintText(std::cout, session, more);
    }
    return kStartupFailed;
}

int PrintHelp(const Session& session) {
    PrintUsage(session);
    std::cout << "\n";
    PrintText(std::cout, session, session.texts.text("Cli.options"));
    for (const char* key : {"Cli.optD", "Cli.optCompileOnly", "Cli.optNoWait", "Cli.optW",
                            "Cli.optTrace", "Cli.optOrigins", "Cli.optVersion", "Cli.optHelp"}) {
        PrintText(std::cout, session, session.texts.text(key), "  ");
    }
    std::cout << "\n";
    PrintText(std::cout, session, session.texts.text("Cli.draw"));
    for (const char* key : {"Cli.optDraw", "Cli.optLongSection", "Cli.optSelect"}) {
        PrintText(std::cout, session, session.texts.text(key), "  ");
    }
    std::cout << "\n";
    PrintText(std::cout, session, session.texts.text("Cli.exitCodes"));
    PrintText(std::cout, session, session.texts.text("Cli.exitCodes2"));
    return kRunComplete;
}

// The compiled MX input, piece by piece, as the terminal shows texts.
// The lines as PrintText prints them, gathered into large blocks: a piece of a million
// lines is a few hundred writes.
void PrintPiece(const Session& session, const std::vector<std::string>& lines) {
    constexpr size_t kBlock = size_t{1} << 16;
    const ConsoleConverter forConsole(session.codepage);
    std::string block;
    for (const std::string& line : lines) {
        block += forConsole(line);
        block += '\n';
        if (block.size() >= kBlock) {
            std::cout.write(block.data(), static_cast<std::streamsize>(block.size()));
            block.clear();
        }
    }
    std::cout.write(block.data(), static_cast<std::streamsize>(block.size()));
    std::cout.flush();
}

int RunEntry(Workbench& workbench, const CommandLineOptions& options,
             const CommandLineBoxes& boxes) {
    const Session& session = workbench.session();
    const auto stop = [&](const std::string& message) {
        PrintText(std::cerr, session, message);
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
             std::cerr << ForConsole(session.texts.text("Project.lockWaiting", projectDir),
                                     session.codepage)
                       << std::endl;
         }});
    if (hold.refused()) {
        return stop(hold.refusal());
    }
    if (const std::string openError = workbench.openProject(); !openError.empty()) {
        const std::string message =
            session.texts.text("Cli.projectFailed", workbench.mx().projectFolder(), openError);
        PrintText(std::cerr, session, message);
        if (boxes.startupFailed) {
            boxes.startupFailed(session, message);
        }
        return kStartupFailed;
    }
    Compiler& compiler = workbench.compiler();
    compiler.ui.askInput = [&compiler, &session](const std::string& prompt, const std::string&) {
        return AskOnConsole(compiler, session, prompt);
    };
    compiler.setPresets(options.assignments);
    compiler.warnings().mode = options.warnings == "none"    ? WarningMode::None
                               : options.warnings == "error" ? WarningMode::Error
                                                             : WarningMode::Shown;
    if (options.trace) {
        compiler.ui.trace = [&session](const std::string& line) {
            PrintText(std::cerr, session, line);
        };
    }
    if (!options.originsFile.empty() && !compiler.origins().writeTableTo(options.originsFile)) {
        return stop(session.texts.text("Compiler.originsFailed", options.originsFile));
    }
    // --compile-only writes the input to standard output instead of running it.
    PreviewRun preview(
        [&session](const std::vector<std::string>& lines) { PrintPiece(session, lines); });
    RunRequest request{{options.entry}};
    request.target = options.compileOnly ? &preview : nullptr;
    const RunOutcome outcome = workbench.run(request);
    for (const RunWarning& warning : compiler.warnings().all()) {
        PrintText(std::cerr, session, WarningText(compiler, warning));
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
        std::cout << "Larkspire " << VersionText(CurrentVersion()) << "\n";
        return kRunComplete;
    }
    const bool running = options.action == Action::Run;
    Workbench workbench(FindProgramFolders());
    const Session& session = workbench.session();
    const StartupResult started = workbench.start(running);
    if (!started.notice.empty()) {
        PrintText(std::cerr, session, started.notice);
    }
    // The help and a refusal need only the texts, which a failed check may already have.
    const bool haveTexts = !session.texts.path().empty();
    if (options.action == Action::Help && haveTexts) {
        return PrintHelp(session);
    }
    if (options.action == Action::Refused && haveTexts) {
        PrintText(std::cerr, session,
                  session.texts.text(options.refusalKey, options.refusalArgument));
        return kStartupFailed;
    }
    if (!started.ok) {
        PrintText(std::cerr, session, started.message);
        if (boxes.startupFailed && running) {
            boxes.startupFailed(session, started.message);
        }
        return kStartupFailed;
    }
    if (!running) {
        return PrintUsage(session);
    }
    return RunEntry(workbench, options, boxes);
}

int RunCommandLine(const std::string& entry, const CommandLineBoxes& boxes, ProjectWait wait) {
    CommandLineOptions options;
    options.entry = entry;
    options.action = entry.empty() ? Action::Window : Action::Run;
    options.noWait = wait == ProjectWait::Refuse;
    return RunCommandLine(options, boxes);
}

}  // namespace lark

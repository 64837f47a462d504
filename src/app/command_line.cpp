#include "app/command_line.h"

#include <iostream>
#include <optional>

#include "app/console_text.h"
#include "compiler/compiler.h"
#include "foundation/code_page.h"
#include "foundation/program_folders.h"
#include "foundation/version.h"
#include "workbench/workbench.h"

namespace lark {

namespace {

using Action = CommandLineOptions::Action;

void PrintText(std::ostream& out, const Session& session, const std::string& text,
               const char* indent = "") {
    out << indent << ForConsole(text, session.codepage) << "\n";
}

// What input() asks for, on a terminal or from a pipe: the prompt goes to standard error
// (standard output may carry the compiled input), the answer is the next line of standard
// input; at its end nobody is there to answer.
std::optional<std::string> AskOnConsole(const Session& session, const std::string& prompt) {
    std::cerr << ForConsole(prompt, session.codepage) << "\n";
    std::string line;
    if (!std::getline(std::cin, line)) {
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return ConsoleIsUtf8() ? Utf8ToCodePage(line, session.codepage) : line;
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
    for (const char* key :
         {"Cli.optD", "Cli.optCompileOnly", "Cli.optNoWait", "Cli.optVersion", "Cli.optHelp"}) {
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
            session.texts.text("Cli.projectFailed", workbench.mx().ProjectFolder(), openError);
        PrintText(std::cerr, session, message);
        if (boxes.startupFailed) {
            boxes.startupFailed(session, message);
        }
        return kStartupFailed;
    }
    Compiler& compiler = workbench.compiler();
    compiler.ui.askInput = [&session](const std::string& prompt, const std::string&) {
        return AskOnConsole(session, prompt);
    };
    compiler.variables.presets = options.assignments;
    if (options.compileOnly) {
        compiler.compileOnly = [&session](const std::vector<std::string>& lines) {
            PrintPiece(session, lines);
        };
    }
    const RunOutcome outcome = workbench.run({{options.entry}});
    const int code = outcome.complete() ? kRunComplete : stop(outcome.message);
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

#include "app/command_line.h"

#include "app/console_text.h"

#include <cstdio>
#include <iostream>
#include <optional>

#include "compiler/compiler.h"
#include "compiler/run_list.h"
#include "foundation/code_page.h"
#include "foundation/program_folders.h"
#include "foundation/project_lock.h"
#include "hosts/embedded_mx/embedded_mx.h"
#include "workbench/workbench.h"

namespace lark {

namespace {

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
        usage = "Usage: larkspire SOURCE [[label]]";
    }
    std::cout << ForConsole(usage, session.codepage) << "\n";
    for (const char* key : {"Cli.usage2", "Cli.usage3", "Cli.usage4"}) {
        const std::string more = session.texts.text(key);
        if (!more.empty()) {
            std::cout << ForConsole(more, session.codepage) << "\n";
        }
    }
    return kStartupFailed;
}

// The run's hold on its project; "" when it is held, else the message why not.
std::string HoldProject(ProjectLock& lock, const Session& session, ProjectWait wait) {
    ProjectLock::Outcome outcome = lock.tryHold();
    if (outcome == ProjectLock::Outcome::Busy && wait == ProjectWait::Wait) {
        std::cerr << ForConsole(session.texts.text("Project.lockWaiting", session.projectDir),
                                session.codepage)
                  << std::endl;
        outcome = lock.holdWaiting({});
    }
    switch (outcome) {
        case ProjectLock::Outcome::Held:
            return "";
        case ProjectLock::Outcome::Busy:
            return session.texts.text("Project.lockBusy", session.projectDir);
        case ProjectLock::Outcome::Failed:
            break;
    }
    return session.texts.text("Project.lockFailed", lock.path(), lock.error());
}

}  // namespace

int RunCommandLine(const std::string& entry, const CommandLineBoxes& boxes, ProjectWait wait) {
    Workbench workbench(FindProgramFolders());
    const Session& session = workbench.session();
    const StartupResult started = workbench.start(!entry.empty());
    if (!started.ok) {
        std::cerr << ForConsole(started.message, session.codepage) << "\n";
        if (boxes.startupFailed && !entry.empty()) {
            boxes.startupFailed(session, started.message);
        }
        return kStartupFailed;
    }
    if (entry.empty()) {
        return PrintUsage(session);
    }
    if (const std::string openError = workbench.openProject(); !openError.empty()) {
        const std::string message =
            session.texts.text("Cli.projectFailed", workbench.mx().ProjectFolder(), openError);
        std::cerr << ForConsole(message, session.codepage) << "\n";
        if (boxes.startupFailed) {
            boxes.startupFailed(session, message);
        }
        return kStartupFailed;
    }
    ProjectLock lock(session.projectDir);
    if (const std::string refused = HoldProject(lock, session, wait); !refused.empty()) {
        std::cerr << ForConsole(refused, session.codepage) << "\n";
        if (boxes.runStopped) {
            boxes.runStopped(session, refused);
        }
        return kRunStopped;
    }
    Compiler& compiler = workbench.compiler();
    compiler.ui.askInput = [&session](const std::string& prompt, const std::string&) {
        return AskOnConsole(session, prompt);
    };
    const int stoppedAt = RunEntries(compiler, {entry});
    int code = kRunComplete;
    if (stoppedAt >= 0) {
        std::cerr << ForConsole(compiler.runMessage, session.codepage) << "\n";
        if (boxes.runStopped) {
            boxes.runStopped(session, compiler.runMessage);
        }
        code = kRunStopped;
    }
    SetReady(compiler);
    workbench.close();
    return code;
}

}  // namespace lark

#include "app/command_line.h"

#include "app/console_text.h"

#include <cstdio>
#include <iostream>
#include <optional>

#include "compiler/compiler.h"
#include "compiler/run_list.h"
#include "foundation/code_page.h"
#include "foundation/ini_registry.h"
#include "foundation/proc_process_table.h"
#include "foundation/program_folder.h"
#include "foundation/startup.h"
#include "hosts/embedded_mx/embedded_mx.h"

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
    const std::string more = session.texts.text("Cli.usage2");
    if (!more.empty()) {
        std::cout << ForConsole(more, session.codepage) << "\n";
    }
    return kStartupFailed;
}

}  // namespace

int RunCommandLine(const std::string& entry, const CommandLineBoxes& boxes) {
    const std::string programDir = ProgramFolder();
    IniRegistry registry(programDir + "/registry.ini");
    ProcProcessTable processes;
    Session session;
    session.cmdLineMode = !entry.empty();
    const StartupResult started = InitialiseSession(session, programDir, registry);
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
    EmbeddedMx mx(programDir);
    LoadSession(session, mx, processes);
    if (!mx.openError().empty()) {
        const std::string message =
            session.texts.text("Cli.projectFailed", mx.ProjectFolder(), mx.openError());
        std::cerr << ForConsole(message, session.codepage) << "\n";
        if (boxes.startupFailed) {
            boxes.startupFailed(session, message);
        }
        return kStartupFailed;
    }
    AbsentCadHost cad;
    Hosts hosts{mx, registry, processes, cad};
    CompilerUi ui;
    ui.askInput = [&session](const std::string& prompt, const std::string&) {
        return AskOnConsole(session, prompt);
    };
    Compiler compiler(session, hosts, ui);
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
    mx.CloseSession();
    return code;
}

}  // namespace lark

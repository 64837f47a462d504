#include "app/command_line.h"

#include "app/console_text.h"

#include <cstdio>
#include <iostream>

#include "compiler/compiler.h"
#include "compiler/run_list.h"
#include "foundation/ini_registry.h"
#include "foundation/proc_process_table.h"
#include "foundation/program_folder.h"
#include "foundation/startup.h"
#include "hosts/embedded_mx/embedded_mx.h"
#include "hosts/spreadsheet_factory.h"
#include "hosts/spreadsheet_settings.h"

namespace lark {

namespace {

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
    const std::unique_ptr<SpreadsheetHost> spreadsheet =
        MakeSpreadsheetHost(SpreadsheetConnection(session.settingsIniPath), session.codepage);
    Hosts hosts{mx, registry, processes, cad, spreadsheet.get()};
    Compiler compiler(session, hosts);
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

#include "mainwindow/window_start.h"

#include <QApplication>
#include <QMessageBox>
#include <clocale>

#include "foundation/ini_file.h"
#include "foundation/ini_registry.h"
#include "foundation/proc_process_table.h"
#include "foundation/program_folder.h"
#include "foundation/startup.h"
#include "hosts/embedded_mx/embedded_mx.h"
#include "hosts/spreadsheet_factory.h"
#include "hosts/spreadsheet_settings.h"
#include "mainwindow/main_window.h"
#include "mainwindow/message_window.h"
#include "mainwindow/model/help_file.h"
#include "mainwindow/model/instance_lock.h"

namespace lark {

namespace {

constexpr int kStartupFailed = 2;  // the exit code of a start that did not get through

int RunWithSession(Session& session, Registry& registry, const std::string& helpFile,
                   const std::function<void(MainWindow&)>& shown) {
    ProcProcessTable processes;
    EmbeddedMx mx(session.programDir);
    LoadSession(session, mx, processes);
    const QtText text(session);
    if (!mx.openError().empty()) {
        QMessageBox::warning(nullptr, QStringLiteral("Larkspire"),
                             text.toQt(session.texts.text("Window.projectFailed",
                                                          mx.ProjectFolder(), mx.openError())));
    }
    AbsentCadHost cad;
    const std::unique_ptr<SpreadsheetHost> spreadsheet =
        MakeSpreadsheetHost(SpreadsheetConnection(session.settingsIniPath), session.codepage);
    Hosts hosts{mx, registry, processes, cad, spreadsheet.get()};
    SpawnProgramLauncher launcher;
    int code = 0;
    {
        MainWindow window(MainWindowSetup{session, hosts, launcher, helpFile});
        window.load();
        window.showInteractive();
        if (shown) {
            shown(window);
        }
        code = QApplication::exec();
    }
    mx.CloseSession();
    return code;
}

}  // namespace

int RunMainWindow(int argc, char** argv, const std::function<void(MainWindow&)>& shown) {
    QApplication app(argc, argv);
    // Qt takes the whole locale of the user; the core keeps the C locale of command-line
    // mode, with the user's decimal separator only (read as well as the point).
    std::setlocale(LC_ALL, "C");
    std::setlocale(LC_NUMERIC, "");
    QApplication::setApplicationName(QStringLiteral("Larkspire"));

    const std::string programDir = ProgramFolder();
    IniRegistry registry(programDir + "/registry.ini");
    Session session;
    session.cmdLineMode = false;
    const StartupResult started = InitialiseSession(session, programDir, registry);
    if (!started.ok) {
        ShowStartupMessage(session, started.message);
        return kStartupFailed;
    }
    const std::string helpFile =
        HelpFilePath(programDir, ReadIniString("Language", "lang", session.settingsIniPath));
    const InstanceLock lock(InstanceLockPath());
    if (lock.anotherInstanceRuns()) {
        const QtText text(session);
        QMessageBox::warning(nullptr, QStringLiteral("Larkspire"),
                             text.text("Messages.s1", "Larkspire"));
        return kStartupFailed;
    }
    return RunWithSession(session, registry, helpFile, shown);
}

}  // namespace lark

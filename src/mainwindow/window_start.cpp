#include "mainwindow/window_start.h"

#include <QApplication>
#include <QMessageBox>
#include <clocale>

#include "foundation/ini_file.h"
#include "foundation/program_folders.h"
#include "foundation/system_platform.h"
#include "hosts/embedded_mx/embedded_mx.h"
#include "mainwindow/main_window.h"
#include "mainwindow/message_window.h"
#include "mainwindow/model/help_file.h"
#include "mainwindow/model/instance_lock.h"
#include "qt_common/guarded_application.h"
#include "workbench/workbench.h"

namespace lark {

namespace {

constexpr int kStartupFailed = 2;  // the exit code of a start that did not get through

// The session whose texts the application's last resort shows, for as long as it lives.
class SessionShown {
  public:
    SessionShown(GuardedApplication& app, const Session& session) : app_(app) {
        app_.setSession(&session);
    }
    ~SessionShown() { app_.setSession(nullptr); }
    SessionShown(const SessionShown&) = delete;
    SessionShown& operator=(const SessionShown&) = delete;

  private:
    GuardedApplication& app_;
};

int RunWithProject(Workbench& workbench, const std::string& helpFile,
                   const std::function<void(MainWindow&)>& shown) {
    const Session& session = workbench.session();
    if (const std::string openError = workbench.openProject(); !openError.empty()) {
        const QtText text(session);
        QMessageBox::warning(
            nullptr, QStringLiteral("Larkspire"),
            text.toQt(session.texts.text("Window.projectFailed", workbench.mx().projectFolder(),
                                         openError)));
    }
    // The editor, the help and mail start as the platform starts programs.
    const std::unique_ptr<ProgramLauncher> launcher = MakeSystemLauncher();
    int code = 0;
    {
        MainWindow window(MainWindowSetup{workbench, *launcher, helpFile});
        window.load();
        window.showInteractive();
        if (shown) {
            shown(window);
        }
        code = QApplication::exec();
    }
    workbench.close();
    return code;
}

}  // namespace

int RunMainWindow(int argc, char** argv, const std::function<void(MainWindow&)>& shown) {
    GuardedApplication app(argc, argv);
    // Qt takes the whole locale of the user; the core keeps the C locale of command-line
    // mode, with the user's decimal separator only (read as well as the point).
    std::setlocale(LC_ALL, "C");
    std::setlocale(LC_NUMERIC, "");
    QApplication::setApplicationName(QStringLiteral("Larkspire"));

    Workbench workbench(FindProgramFolders());
    Session& session = workbench.session();
    const StartupResult started = workbench.start(false);
    const SessionShown lastResortTexts(app, session);
    if (!started.notice.empty()) {
        ShowStartupMessage(session, started.notice);
    }
    if (!started.ok) {
        ShowStartupMessage(session, started.message);
        return kStartupFailed;
    }
    const std::string helpFile = HelpFilePath(
        session.programDir, ReadIniString("Language", "lang", session.settingsIniPath));
    const InstanceLock lock(InstanceLockPath());
    if (lock.anotherInstanceRuns()) {
        const QtText text(session);
        QMessageBox::warning(nullptr, QStringLiteral("Larkspire"),
                             text.text("Messages.s1", "Larkspire"));
        return kStartupFailed;
    }
    return RunWithProject(workbench, helpFile, shown);
}

}  // namespace lark

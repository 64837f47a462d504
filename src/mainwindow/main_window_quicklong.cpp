// The long-section window, opened from the long-section menu. It draws through this
// window's compiler and run path, and this window stays hidden until it is closed.

#include "about/about_window.h"
#include "mainwindow/main_window.h"
#include "quicklong/quicklong_window.h"
#include "workbench/workbench.h"

namespace lark {

void MainWindow::openLongSection() {
    if (!quickLongWindow_) {
        QuickLongSetup setup{
            workbench_,
            [this](const std::function<void()>& draw) {
                beginRun();
                const ProjectHold hold = workbench_.holdProject(waitingInWindow());
                if (hold.refused()) {
                    endRun();
                    reportFailure(hold.refusal());
                    setReady();
                    return false;
                }
                draw();
                endRun();
                return true;
            },
            [this](const std::string& entry) -> std::optional<std::string> {
                const RunOutcome outcome = workbench_.run(RunRequest({entry}));
                showIdle();
                if (outcome.complete()) {
                    return std::nullopt;
                }
                return outcome.message;
            },
            [this](const std::string& status) { setStatusText(status); },
            [this](QWidget* owner) {
                ShowAboutWindow(AboutSetup{session_, hosts_.registry, launcher_}, owner);
            },
            [this](QWidget* focus) { showHelpFor(focus); }};
        quickLongWindow_ = new QuickLongWindow(setup);
        quickLongWindow_->setAttribute(Qt::WA_DeleteOnClose);
        connect(quickLongWindow_, &QuickLongWindow::closed, this, [this] {
            show();
            activateWindow();
        });
    }
    hide();
    quickLongWindow_->show();
    quickLongWindow_->raise();
    quickLongWindow_->activateWindow();
}

QuickLongWindow* MainWindow::quickLongWindow() const {
    return quickLongWindow_;
}

}  // namespace lark

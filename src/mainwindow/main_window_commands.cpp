// The load event, the run and the remaining commands of the main window: the save
// toggles, the variables viewer, help, and what the compiler may show while it runs.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>
#include <filesystem>

#include "about/about_window.h"
#include "compiler/line_origins.h"
#include "compiler/run_list.h"
#include "compiler/run_warnings.h"
#include "foundation/ini_file.h"
#include "help/help_topics.h"
#include "help/help_window.h"
#include "mainwindow/main_window.h"

#include "mainwindow/model/open_command.h"
#include "mainwindow/model/save_toggles.h"
#include "mainwindow/status_panels.h"
#include "mainwindow/twips.h"
#include "mainwindow/variables_window.h"
#include "qt_common/double_click_filter.h"
#include "workbench/workbench.h"

namespace lark {

namespace {

constexpr int kViewerOffset = 400;  // twips right of and below the main window's corner
constexpr int kViewerMinimum = 3000;
constexpr int kViewerWidth = 4800;
constexpr int kViewerHeight = 5400;

}  // namespace

void MainWindow::load() {
    restoreBrowser();
    const bool shown = restoreWindow();
    restoreSaveToggles();
    savedDirWidth_ = layout_.dir.width;
    columnsResized();
    using columns::kCollapsedPaneWidth;
    const int dirWidth = layout_.dir.width;
    if ((dirWidth > kCollapsedPaneWidth && !shown) || (dirWidth == kCollapsedPaneWidth && shown)) {
        toggleFolderPane();
    }
    action("mnuDir")->setChecked(shown);
}

void MainWindow::showInteractive() {
    show();
    setReady();
}

void MainWindow::setReady() {
    SetReady(compiler_);
    showIdle();
}

void MainWindow::showIdle() {
    if (sourceList_->count() > 0 && sourceList_->currentRow() < 0) {
        sourceList_->setCurrentRow(0);
    }
    focusDefault();
}

void MainWindow::restoreSaveToggles() {
    const struct {
        const char* key;
        const char* setting;
    } toggles[] = {{"saveone", "SaveSingleFile"}, {"savesep", "SaveSeparateFiles"}};
    for (const auto& toggle : toggles) {
        StatusPanel* panel = statusPanels_->panel(toggle.key);
        const std::string stored =
            ReadIniString("Position", toggle.setting, session_.settingsIniPath);
        panel->setBevel(StoredBevel(stored, panel->bevel()));
    }
    showPanelState(QStringLiteral("saveone"));
    showPanelState(QStringLiteral("savesep"));
}

void MainWindow::toggleSavePanel(const QString& key) {
    StatusPanel* panel = statusPanels_->panel(key);
    if (running_ || (key != QLatin1String("saveone") && key != QLatin1String("savesep"))) {
        return;
    }
    panel->setBevel(ToggledBevel(panel->bevel()));
    showPanelState(key);
}

void MainWindow::showPanelState(const QString& key) {
    StatusPanel* panel = statusPanels_->panel(key);
    const PanelLook look = ShowPanelState(key.toStdString(), panel->bevel(), session_.texts);
    panel->setToolTip(text_.toQt(look.tooltip));
    panel->setPicture(QString::fromStdString(look.pictureKey));
    const bool one = key == QLatin1String("saveone");
    action(one ? "mnuSaveOne" : "mnuSaveSep")->setChecked(look.checked);
    (one ? session_.saveOneOn : session_.saveSepOn) = look.checked;
}

// The run: every entry in list order, each shown selected while it runs; the first one
// that fails stops the list and its message is shown once.
void MainWindow::run() {
    if (!session_.cmdLineMode) {
        sourceList_->setFocus();
    }
    if (runList_->count() == 0) {
        return;
    }
    saveWindowSettings();
    runList_->clearSelection();
    const std::vector<std::string> entries = runListEntries();
    beginRun();
    RunRequest request{entries, waitingInWindow()};
    request.onEntry = [this](size_t i) {
        const int row = static_cast<int>(i);
        runList_->setCurrentRow(row, QItemSelectionModel::Select);
        runList_->scrollToItem(runList_->item(row));
        runList_->repaint();
    };
    request.finished = [this](const RunOutcome& outcome) {
        endRun();
        if (!outcome.complete()) {
            reportFailure(outcome.message);
        }
        reportWarnings();
    };
    workbench_.run(request);
    showIdle();
}

// A run on the project of another run (a command line, another window) waits for it to
// end, with the waiting shown in the status bar and the window kept drawing.
ProjectWaiting MainWindow::waitingInWindow() {
    return {
        ProjectWait::Wait,
        [this](const std::string&) { setStatusText(session_.texts.text("StatusBar1.waiting")); },
        [this] { processEvents(); }};
}

void MainWindow::beginRun() {
    running_ = true;
    menuBar()->setEnabled(false);
    setCommandsEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

void MainWindow::endRun() {
    QApplication::restoreOverrideCursor();
    setCommandsEnabled(true);
    menuBar()->setEnabled(true);
    running_ = false;
}

void MainWindow::setCommandsEnabled(bool enabled) {
    toolbar_->setEnabled(enabled);
    columnsArea_->setEnabled(enabled);
}

void MainWindow::reportFailure(const std::string& runMessage) {
    ++failureBoxes_;
    const QString title = text_.text("Messages.s4");
    const QString message = text_.toQt(runMessage);
    if (messageHook) {
        messageHook(title, message);
        return;
    }
    if (!session_.cmdLineMode) {
        activateWindow();
        raise();
    }
    QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::Ok, this);
    // Where the engine stopped at a known source line, the box opens it in the editor.
    const std::optional<OriginLink> place = workbench_.compiler().origins().stopPlace();
    QPushButton* openSource =
        place ? box.addButton(text_.text("Window.openSource"), QMessageBox::ActionRole) : nullptr;
    // Double-clicking the message does what the button does.
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (openSource != nullptr && label != nullptr) {
        new DoubleClickFilter(label, [openSource] { openSource->click(); });
    }
    box.exec();
    if (openSource != nullptr && box.clickedButton() == openSource) {
        editSourceAt(place->fullPath, place->line);
    }
}

// The run's warnings, once it has ended, each with its source place.
void MainWindow::reportWarnings() {
    const std::vector<RunWarning>& warnings = workbench_.compiler().warnings().all();
    if (warnings.empty()) {
        return;
    }
    std::string all;
    for (const RunWarning& warning : warnings) {
        all += (all.empty() ? "" : "\n\n") + WarningText(workbench_.compiler(), warning);
    }
    const QString title = text_.text("Window.warningsTitle");
    if (messageHook) {
        messageHook(title, text_.toQt(all));
        return;
    }
    QMessageBox box(QMessageBox::Information, title, text_.toQt(all), QMessageBox::Ok, this);
    QPushButton* openSource =
        box.addButton(text_.text("Window.openSource"), QMessageBox::ActionRole);
    box.exec();
    if (box.clickedButton() == openSource) {
        editSourceAt(warnings.front().file, warnings.front().line);
    }
}

void MainWindow::setStatusText(const std::string& status) {
    StatusPanel* stat = statusPanels_->panel("stat");
    stat->setText(text_.toQt(status));
    if (stat->isVisible()) {
        stat->repaint();
    }
}

void MainWindow::processEvents() {
    if (variablesDirty_ && variablesWindow_ && variablesWindow_->isVisible()) {
        variablesWindow_->refresh(false);
        variablesDirty_ = false;
    }
    QApplication::processEvents();
}

// The compiler compacts its variables before every line; an open viewer follows at the
// next moment the window paints, and at once outside a run.
void MainWindow::variablesChanged() {
    variablesDirty_ = true;
    if (!running_ && variablesWindow_ && variablesWindow_->isVisible()) {
        variablesWindow_->refresh(false);
        variablesDirty_ = false;
    }
}

VariablesWindow* MainWindow::variablesWindow() const {
    return variablesWindow_;
}

void MainWindow::showVariables() {
    sourceList_->setFocus();
    if (!variablesWindow_) {
        variablesWindow_ = new VariablesWindow(compiler_, text_, this);
        variablesWindow_->setMinimumSize(PixelsX(this, kViewerMinimum),
                                         PixelsY(this, kViewerMinimum));
        variablesWindow_->resize(PixelsX(this, kViewerWidth), PixelsY(this, kViewerHeight));
    }
    variablesWindow_->refresh(true);
    variablesDirty_ = false;
    variablesWindow_->move(x() + PixelsX(this, kViewerOffset), y() + PixelsY(this, kViewerOffset));
    variablesWindow_->show();
    variablesWindow_->raise();
}

void MainWindow::showHelp() {
    showHelpFor(QApplication::focusWidget());
}

// The guide opens in a window of the program's own: the desktop's opener may have no
// browser to hand an HTML page to, and then shows it as text or not at all.
void MainWindow::showHelpFor(QWidget* focus) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(helpFile_, error)) {
        showMessage(text_.text("Window.noHelp", helpFile_));
        return;
    }
    if (!helpWindow_) {
        helpWindow_ = new HelpWindow(text_, launcher_, QtText::fromPath(helpFile_));
        helpWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    const HelpTopic topic = TopicFor(focus != nullptr ? focus : this);
    helpWindow_->showPage(topic.page, topic.anchor);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

HelpWindow* MainWindow::helpWindow() const {
    return helpWindow_;
}

void MainWindow::showAbout() {
    sourceList_->setFocus();
    ShowAboutWindow(AboutSetup{session_, hosts_.registry, launcher_}, this);
}

void MainWindow::showMessage(const QString& text) {
    if (messageHook) {
        messageHook(QStringLiteral("Larkspire"), text);
        return;
    }
    QMessageBox::warning(this, QStringLiteral("Larkspire"), text);
}

}  // namespace lark

// The folder browser of the main window: the current folder, its source files, the
// sections of the selected file, the project panel, and the commands that go home,
// read the folder again or open a file in its editor.

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "foundation/ini_file.h"
#include "foundation/path_separator.h"
#include "mainwindow/folder_pane.h"
#include "mainwindow/main_window.h"
#include "mainwindow/model/browser_restore.h"
#include "mainwindow/model/open_command.h"
#include "mainwindow/model/source_folder.h"
#include "mainwindow/status_panels.h"

namespace lark {

namespace {

bool EndsInSeparator(const std::string& folder) {
    return !folder.empty() && (folder.back() == '/' || folder.back() == kPathSeparator);
}

// With the system's separator: "\" on Windows, where Qt's "/" may also end a folder.
std::string JoinPath(const std::string& folder, const std::string& name) {
    return folder.empty() || EndsInSeparator(folder) ? folder + name
                                                     : folder + kPathSeparator + name;
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::string WithoutTrailingSeparator(std::string folder) {
    // The root of a drive keeps its separator, as in C:\ (drive C).
    while (folder.size() > 1 && EndsInSeparator(folder) &&
           !(folder.size() == 3 && folder[1] == ':')) {
        folder.pop_back();
    }
    return folder;
}

}  // namespace

QString MainWindow::currentFolder() const {
    return QtText::fromPath(folder_);
}

std::string MainWindow::selectedSourceFile() const {
    const int row = inps_->currentRow();
    if (row < 0 || row >= static_cast<int>(flbinps_.size())) {
        return "";
    }
    return JoinPath(folder_, flbinps_[row]);
}

// Start-up: the folder and the file of Position.LastFile.
void MainWindow::restoreBrowser() {
    const std::string lastFile = ReadIniValue("Position", "LastFile", session_.settingsIniPath);
    const BrowserStart start = StartOfBrowser(lastFile);
    if (start.kind == BrowserStart::Kind::Home) {
        mnuHome();
        return;
    }
    folderPane_->showFolder(QtText::fromPath(start.folder));
    folderChanged(start.folder);
    if (start.kind == BrowserStart::Kind::FolderOfFile && !start.fileName.empty()) {
        selectInputNamed(start.fileName);
    }
}

void MainWindow::selectInputNamed(const std::string& name) {
    for (int i = static_cast<int>(flbinps_.size()) - 1; i >= 0; --i) {
        if (flbinps_[i] == name) {
            inps_->setCurrentRow(i);
            return;
        }
    }
}

// The folder-change handler: the file list follows the folder, the status bar shows it.
void MainWindow::folderChanged(const std::string& folder) {
    folder_ = WithoutTrailingSeparator(folder);
    fileListChanged();
    sbr1_->panel("dir")->setText(QtText::fromPath(folder_));
    showProjectPanel();
}

void MainWindow::showProjectPanel() {
    StatusPanel* excl = sbr1_->panel("excl");
    const bool inside = IsInsideProject(folder_, session_.projectDir);
    excl->setPicture(inside ? QStringLiteral("proj") : QStringLiteral("notproj"));
    excl->setToolTip(text_.text(inside ? "StatusBar1.chk" : "StatusBar1.excl"));
}

// The file-list handler: the source files of the folder, the first one selected.
void MainWindow::fileListChanged() {
    flbinps_ = ListSourceFiles(folder_);
    inps_->blockSignals(true);
    inps_->clear();
    subs_->clear();
    for (const std::string& name : flbinps_) {
        inps_->addItem(QtText::fromPath(name));
    }
    inps_->blockSignals(false);
    if (inps_->count() > 0) {
        inps_->setCurrentRow(0);
    } else {
        sectionsChanged();
    }
}

// The sections handler: the labels of the selected file.
void MainWindow::sectionsChanged() {
    subs_->clear();
    const std::string file = selectedSourceFile();
    if (!file.empty()) {
        for (const std::string& label : ReadSectionLabels(file)) {
            // The label keeps its bytes: the run-list entry names the section exactly.
            auto* item = new QListWidgetItem(text_.toQt(label), subs_);
            item->setData(Qt::UserRole, QByteArray::fromStdString(label));
        }
    }
    const bool hasSections = subs_->count() > 0;
    subs_->setEnabled(hasSections);
    label_[1]->setEnabled(hasSections);
    cmdPickAll_->setEnabled(hasSections);
}

void MainWindow::mnuHome() {
    const std::string project = WithoutTrailingSeparator(session_.projectDir);
    const std::string inputs = JoinPath(project, "inputs");
    const std::string folder = IsFolder(inputs) ? inputs : project;
    folderPane_->showFolder(QtText::fromPath(folder));
    folderChanged(folder);
    if (isVisible()) {
        focusDefault();
    }
}

void MainWindow::mnuRefresh() {
    const int remembered = inps_->currentRow();
    fileListChanged();
    if (remembered >= 0 && remembered < inps_->count()) {
        inps_->setCurrentRow(remembered);
    }
    inps_->repaint();
    focusDefault();
}

void MainWindow::mnuEdit() {
    const std::string file = selectedSourceFile();
    if (file.empty()) {
        return;
    }
    for (const ArgumentVector& candidate : EditorCandidates(hosts_.registry, file)) {
        if (launcher_.Start(candidate) == 0) {
            return;
        }
    }
    showMessage(text_.text("Window.noEditor", file));
}

void MainWindow::focusDefault() {
    if (session_.cmdLineMode) {
        return;
    }
    if (inps_->currentRow() >= 0 || !paneShown_) {
        inps_->setFocus();
    } else {
        folderPane_->folderList()->setFocus();
    }
}

}  // namespace lark

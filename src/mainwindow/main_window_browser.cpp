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
    const int row = sourceList_->currentRow();
    if (row < 0 || row >= static_cast<int>(sourceFileNames_.size())) {
        return "";
    }
    return JoinPath(folder_, sourceFileNames_[row]);
}

// Start-up: the folder and the file of Position.LastFile.
void MainWindow::restoreBrowser() {
    const std::string lastFile = ReadIniValue("Position", "LastFile", session_.settingsIniPath);
    const BrowserStart start = StartOfBrowser(lastFile);
    if (start.kind == BrowserStart::Kind::Home) {
        showProjectFolder();
        return;
    }
    folderPane_->showFolder(QtText::fromPath(start.folder));
    folderChanged(start.folder);
    if (start.kind == BrowserStart::Kind::FolderOfFile && !start.fileName.empty()) {
        selectSourceNamed(start.fileName);
    }
}

void MainWindow::selectSourceNamed(const std::string& name) {
    for (int i = static_cast<int>(sourceFileNames_.size()) - 1; i >= 0; --i) {
        if (sourceFileNames_[i] == name) {
            sourceList_->setCurrentRow(i);
            return;
        }
    }
}

// The folder-change handler: the file list follows the folder, the status bar shows it.
void MainWindow::folderChanged(const std::string& folder) {
    folder_ = WithoutTrailingSeparator(folder);
    fileListChanged();
    statusPanels_->panel("dir")->setText(QtText::fromPath(folder_));
    showProjectPanel();
}

void MainWindow::showProjectPanel() {
    StatusPanel* excl = statusPanels_->panel("excl");
    const bool inside = IsInsideProject(folder_, session_.projectDir);
    excl->setPicture(inside ? QStringLiteral("proj") : QStringLiteral("notproj"));
    excl->setToolTip(text_.text(inside ? "StatusBar1.chk" : "StatusBar1.excl"));
}

// The file-list handler: the source files of the folder, the first one selected.
void MainWindow::fileListChanged() {
    sourceFileNames_ = ListSourceFiles(folder_);
    sourceList_->blockSignals(true);
    sourceList_->clear();
    sectionList_->clear();
    for (const std::string& name : sourceFileNames_) {
        sourceList_->addItem(QtText::fromPath(name));
    }
    sourceList_->blockSignals(false);
    if (sourceList_->count() > 0) {
        sourceList_->setCurrentRow(0);
    } else {
        sectionsChanged();
    }
}

// The sections handler: the labels of the selected file.
void MainWindow::sectionsChanged() {
    sectionList_->clear();
    const std::string file = selectedSourceFile();
    if (!file.empty()) {
        for (const std::string& label : ReadSectionLabels(file)) {
            // The label keeps its bytes: the run-list entry names the section exactly.
            auto* item = new QListWidgetItem(text_.toQt(label), sectionList_);
            item->setData(Qt::UserRole, QByteArray::fromStdString(label));
        }
    }
    const bool hasSections = sectionList_->count() > 0;
    sectionList_->setEnabled(hasSections);
    listTitles_[1]->setEnabled(hasSections);
    pickAllButton_->setEnabled(hasSections);
}

void MainWindow::showProjectFolder() {
    const std::string project = WithoutTrailingSeparator(session_.projectDir);
    const std::string inputs = JoinPath(project, "inputs");
    const std::string folder = IsFolder(inputs) ? inputs : project;
    folderPane_->showFolder(QtText::fromPath(folder));
    folderChanged(folder);
    if (isVisible()) {
        focusDefault();
    }
}

void MainWindow::refreshFiles() {
    const int remembered = sourceList_->currentRow();
    fileListChanged();
    if (remembered >= 0 && remembered < sourceList_->count()) {
        sourceList_->setCurrentRow(remembered);
    }
    sourceList_->repaint();
    focusDefault();
}

void MainWindow::editSource() {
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

// A source at a line: the editor that takes a line number is started at it.
void MainWindow::editSourceAt(const std::string& file, int line) {
    for (const ArgumentVector& candidate : EditorCandidatesAt(hosts_.registry, file, line)) {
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
    if (sourceList_->currentRow() >= 0 || !paneShown_) {
        sourceList_->setFocus();
    } else {
        folderPane_->folderList()->setFocus();
    }
}

}  // namespace lark

// The run list of the main window: picking files and sections into it, moving, deleting
// and copying its entries. The rules are those of RunListState; the list control only
// shows the state, and each entry keeps its text as the core spells it.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>

#include "mainwindow/main_window.h"

namespace lark {

namespace {

constexpr int kEntryRole = Qt::UserRole;

std::string EntryOf(const QListWidgetItem* item) {
    return item->data(kEntryRole).toByteArray().toStdString();
}

}  // namespace

RunListState MainWindow::runListState() const {
    RunListState state;
    for (int i = 0; i < runList_->count(); ++i) {
        state.append(EntryOf(runList_->item(i)));
        state.selected[i] = runList_->item(i)->isSelected();
    }
    state.current = runList_->currentRow();
    return state;
}

std::vector<std::string> MainWindow::runListEntries() const {
    return runListState().entries;
}

void MainWindow::showRunList(const RunListState& state) {
    runList_->clear();
    for (const std::string& entry : state.entries) {
        appendToRunList(entry);
    }
    if (state.current >= 0) {
        runList_->setCurrentRow(state.current, QItemSelectionModel::NoUpdate);
    }
    for (size_t i = 0; i < state.size(); ++i) {
        runList_->item(static_cast<int>(i))->setSelected(state.selected[i]);
    }
}

void MainWindow::appendToRunList(const std::string& entry) {
    // The path is shown as the file system spells it, a section label in the code page.
    QString shown;
    const size_t bracket = entry.rfind(" [");
    if (!entry.empty() && entry.back() == ']' && bracket != std::string::npos) {
        shown = QtText::fromPath(entry.substr(0, bracket)) + text_.toQt(entry.substr(bracket));
    } else {
        shown = QtText::fromPath(entry);
    }
    auto* item = new QListWidgetItem(shown, runList_);
    item->setData(kEntryRole, QByteArray::fromStdString(entry));
    item->setToolTip(shown);
}

void MainWindow::pickSection() {
    const std::string file = selectedSourceFile();
    if (file.empty()) {
        return;
    }
    const bool hasSections = sectionList_->isEnabled();
    // The selection is read before the focus moves: a list that takes the focus without
    // a current row makes its first row current, and that row was never chosen.
    const int row = selectedSection();
    if (hasSections && row < 0) {
        // No section chosen: the whole file, section by section (a bare entry of a file
        // with sections would compile only the lines above its first label).
        pickAllSections();
        return;
    }
    std::string section;
    if (row >= 0) {
        section = sectionList_->item(row)->data(Qt::UserRole).toByteArray().toStdString();
    }
    if (hasSections) {
        sectionList_->setFocus();
    } else {
        sourceList_->setFocus();
    }
    const std::string entry = PickedEntry(file, hasSections, row >= 0 ? &section : nullptr);
    if (!entry.empty()) {
        appendToRunList(entry);
        runList_->scrollToBottom();
    }
}

int MainWindow::selectedSection() const {
    const int row = sectionList_->currentRow();
    return row >= 0 && sectionList_->item(row)->isSelected() ? row : -1;
}

void MainWindow::pickAllSections() {
    const std::string file = selectedSourceFile();
    if (file.empty()) {
        return;
    }
    for (int i = 0; i < sectionList_->count(); ++i) {
        const std::string section =
            sectionList_->item(i)->data(Qt::UserRole).toByteArray().toStdString();
        const std::string entry = PickedEntry(file, true, &section);
        if (!entry.empty()) {
            appendToRunList(entry);
        }
    }
    runList_->scrollToBottom();
    sourceList_->setFocus();
}

void MainWindow::moveSelectionUp() {
    RunListState state = runListState();
    MoveBlockUp(state);
    showRunList(state);
}

void MainWindow::moveSelectionDown() {
    RunListState state = runListState();
    MoveBlockDown(state);
    showRunList(state);
}

void MainWindow::deleteSelected() {
    runList_->setFocus();
    RunListState state = runListState();
    DeleteSelected(state);
    showRunList(state);
}

void MainWindow::deleteAll() {
    runList_->clear();
}

void MainWindow::copyRunList() {
    RunListState shown;  // the entries as the list shows them
    for (int i = 0; i < runList_->count(); ++i) {
        shown.append(runList_->item(i)->text().toStdString());
    }
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(QString::fromStdString(RunListText(shown)));
}

}  // namespace lark

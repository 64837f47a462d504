// The menus, the toolbar and the two pop-up menus of the main window.

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "mainwindow/main_window.h"

namespace lark {

// The name becomes the action's object name, and the same string is passed to action() wherever
// the item is needed again, so the two must be changed together. A null command leaves the action
// unconnected, for callers that connect a handler of their own.
QAction* MainWindow::addCommand(QMenu* menu, const char* name, const QString& caption,
                                const QKeySequence& shortcut, void (MainWindow::*command)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    if (command != nullptr) {
        // running_ is tested when the action fires, not when the menu is built. updateFileMenu
        // does not look at running_, so this test is what makes a shortcut pressed during a run do
        // nothing.
        connect(action, &QAction::triggered, this, [this, command] {
            if (!running_) {
                (this->*command)();
            }
        });
    }
    return action;
}

void MainWindow::createMenus() {
    auto menu1 = [this](const char* key) {
        return text_.text((std::string("Menu1.") + key).c_str());
    };
    using MW = MainWindow;
    QMenuBar* bar = menuBar();

    fileMenu_ = bar->addMenu(menu1("File"));
    fileMenu_->setObjectName(QStringLiteral("mnuFile"));
    addCommand(fileMenu_, "mnuEdit", menu1("Edit"), Qt::CTRL | Qt::Key_E, &MW::editSource);
    addCommand(fileMenu_, "mnuSelect", menu1("Select"), Qt::CTRL | Qt::Key_S, &MW::pickSection);
    addCommand(fileMenu_, "mnuSelectAll", menu1("SelectAll"), Qt::CTRL | Qt::Key_A,
               &MW::pickAllSections);
    fileMenu_->addSeparator();
    addCommand(fileMenu_, "mnuRun", menu1("Run"), Qt::CTRL | Qt::Key_R, &MW::run)
        ->setIcon(QIcon(QStringLiteral(":/icons/run.png")));
    addCommand(fileMenu_, "mnuDelete", menu1("Delete"), Qt::Key_Delete, &MW::deleteSelected);
    addCommand(fileMenu_, "mnuDeleteAll", menu1("DeleteAll"), Qt::SHIFT | Qt::Key_Delete,
               &MW::deleteAll);
    fileMenu_->addSeparator();
    QAction* saveOne = addCommand(fileMenu_, "mnuSaveOne", text_.text("StatusBar1.saveone"),
                                  Qt::CTRL | Qt::Key_F5, nullptr);
    QAction* saveSep = addCommand(fileMenu_, "mnuSaveSep", text_.text("StatusBar1.savesep"),
                                  Qt::CTRL | Qt::Key_F6, nullptr);
    for (QAction* save : {saveOne, saveSep}) {
        save->setCheckable(true);
        const QString key = save == saveOne ? QStringLiteral("saveone") : QStringLiteral("savesep");
        connect(save, &QAction::triggered, this, [this, key] { toggleSavePanel(key); });
    }
    fileMenu_->addSeparator();
    // Exit on Ctrl+X and on Ctrl+Q, as desktop programs have it; a held key's repeats do
    // not exit (they would close this window too when it shows again after QuickLong).
    QAction* exit = addCommand(fileMenu_, "mnuExit", menu1("Exit"), Qt::CTRL | Qt::Key_X, nullptr);
    exit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    exit->setAutoRepeat(false);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(fileMenu_, &QMenu::aboutToShow, this, &MainWindow::updateFileMenu);
    followListsInFileMenu();

    QMenu* tools = bar->addMenu(menu1("Tools"));
    addCommand(tools, "mnuRefresh", menu1("Refresh"), Qt::CTRL | Qt::Key_U, &MW::refreshFiles)
        ->setIcon(QIcon(QStringLiteral(":/icons/refresh.png")));
    QAction* dir = addCommand(tools, "mnuDir", menu1("Dir"), {}, &MW::toggleFolderPane);
    dir->setCheckable(true);
    dir->setIcon(QIcon(QStringLiteral(":/icons/dir.png")));
    addCommand(tools, "mnuLists", menu1("Lists"), Qt::CTRL | Qt::Key_L, &MW::showVariables)
        ->setIcon(QIcon(QStringLiteral(":/icons/lists.png")));
    addCommand(tools, "mnuHome", menu1("Home"), {}, &MW::showProjectFolder)
        ->setIcon(QIcon(QStringLiteral(":/icons/home.png")));

    QMenu* longMenu = bar->addMenu(menu1("Long"));
    addCommand(longMenu, "mnuLongDraw", menu1("LongDraw"), {}, &MW::openLongSection);
    QMenu* help = bar->addMenu(menu1("Help"));
    addCommand(help, "mnuCHM", menu1("CHM"), Qt::Key_F1, &MW::showHelp)
        ->setIcon(QIcon(QStringLiteral(":/icons/help.png")));
    addCommand(help, "mnuAbout", menu1("About"), {}, &MW::showAbout);

    sourceListMenu_ = new QMenu(this);
    addCommand(sourceListMenu_, "mnuInpsEdit", menu1("InpsEdit"), {}, &MW::editSource);
    runListMenu_ = new QMenu(this);
    addCommand(runListMenu_, "mnuToRunDel", menu1("ToRunDel"), {}, &MW::deleteSelected);
    addCommand(runListMenu_, "mnuToRunDelAll", menu1("ToRunDelAll"), {}, &MW::deleteAll);
    addCommand(runListMenu_, "mnuToRunCopy", menu1("ToRunCopy"), {}, &MW::copyRunList);
}

void MainWindow::toolbarButton(const char* key, const char* tooltipKey,
                               void (MainWindow::*command)()) {
    QAction* button = toolbar_->addAction(
        QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(key))), text_.text(tooltipKey));
    button->setObjectName(QStringLiteral("tb_%1").arg(QLatin1String(key)));
    button->setToolTip(text_.text(tooltipKey));
    connect(button, &QAction::triggered, this, [this, command] {
        if (!running_) {
            (this->*command)();
        }
    });
}

void MainWindow::createToolbar() {
    toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar_->setIconSize(QSize(24, 24));
    using MW = MainWindow;
    toolbarButton("run", "ToolBar1.run", &MW::run);
    toolbar_->addSeparator();
    toolbarButton("refresh", "ToolBar1.refresh", &MW::refreshFiles);
    toolbarButton("lists", "ToolBar1.lists", &MW::showVariables);
    toolbarButton("dir", "ToolBar1.dir", &MW::toggleFolderPane);
    toolbarButton("home", "ToolBar1.home", &MW::showProjectFolder);
    toolbar_->addSeparator();
    toolbarButton("help", "ToolBar1.help", &MW::showHelp);
}

void MainWindow::updateFileMenu() {
    const bool inputSelected = sourceList_->currentRow() >= 0;
    const bool hasSections = sectionList_->count() > 0;
    action("mnuEdit")->setEnabled(inputSelected);
    action("mnuSelect")->setEnabled(inputSelected);
    action("mnuSelectAll")->setEnabled(hasSections);
    action("mnuRun")->setEnabled(runList_->count() > 0);
    action("mnuDeleteAll")->setEnabled(runList_->count() > 0);
    action("mnuDelete")->setEnabled(!runList_->selectedItems().isEmpty());
}

// The items' states follow every change of the lists, not only the opening of the menu,
// so that their shortcuts act as soon as the lists allow them.
void MainWindow::followListsInFileMenu() {
    for (QListWidget* list : {sourceList_, sectionList_, runList_}) {
        connect(list, &QListWidget::itemSelectionChanged, this, &MainWindow::updateFileMenu);
        connect(list, &QListWidget::currentRowChanged, this, &MainWindow::updateFileMenu);
        QAbstractItemModel* rows = list->model();
        connect(rows, &QAbstractItemModel::rowsInserted, this, &MainWindow::updateFileMenu);
        connect(rows, &QAbstractItemModel::rowsRemoved, this, &MainWindow::updateFileMenu);
        connect(rows, &QAbstractItemModel::modelReset, this, &MainWindow::updateFileMenu);
    }
    updateFileMenu();
}

void MainWindow::stopFollowingLists() {
    for (QListWidget* list : {sourceList_, sectionList_, runList_}) {
        list->disconnect(this);
        list->model()->disconnect(this);
    }
}

void MainWindow::showSourceListMenu(const QPoint& at) {
    QAction* edit = action("mnuInpsEdit");
    const QString caption = text_.text("Menu1.InpsEdit");
    if (sourceList_->currentRow() < 0) {
        edit->setText(caption);
        edit->setEnabled(false);
    } else {
        QString name = sourceList_->currentItem()->text();
        edit->setText(caption + QStringLiteral(": ") + name.replace('&', QStringLiteral("&&")));
        edit->setEnabled(true);
    }
    sourceListMenu_->popup(sourceList_->viewport()->mapToGlobal(at));
}

void MainWindow::showRunListMenu(const QPoint& at) {
    runListMenu_->popup(runList_->viewport()->mapToGlobal(at));
}

}  // namespace lark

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
    // "Edit" becomes the text key "Menu1.Edit". The joined string is a temporary that lives until
    // the call of text() has returned.
    auto menu1 = [this](const char* key) {
        return text_.text((std::string("Menu1.") + key).c_str());
    };
    using MW = MainWindow;
    QMenuBar* bar = menuBar();

    mnuFile_ = bar->addMenu(menu1("File"));
    mnuFile_->setObjectName(QStringLiteral("mnuFile"));
    addCommand(mnuFile_, "mnuEdit", menu1("Edit"), Qt::CTRL | Qt::Key_E, &MW::mnuEdit);
    addCommand(mnuFile_, "mnuSelect", menu1("Select"), Qt::CTRL | Qt::Key_S, &MW::cmdPick);
    addCommand(mnuFile_, "mnuSelectAll", menu1("SelectAll"), Qt::CTRL | Qt::Key_A, &MW::cmdPickAll);
    mnuFile_->addSeparator();
    addCommand(mnuFile_, "mnuRun", menu1("Run"), Qt::CTRL | Qt::Key_R, &MW::mnuRun)
        ->setIcon(QIcon(QStringLiteral(":/icons/run.png")));
    addCommand(mnuFile_, "mnuDelete", menu1("Delete"), Qt::Key_Delete, &MW::deleteSelected);
    addCommand(mnuFile_, "mnuDeleteAll", menu1("DeleteAll"), Qt::SHIFT | Qt::Key_Delete,
               &MW::deleteAll);
    mnuFile_->addSeparator();
    // The two save items pass no command because their handler takes a key, which a plain member
    // pointer cannot carry. They are connected below, without the running_ test of addCommand.
    QAction* saveOne = addCommand(mnuFile_, "mnuSaveOne", text_.text("StatusBar1.saveone"),
                                  Qt::CTRL | Qt::Key_F5, nullptr);
    QAction* saveSep = addCommand(mnuFile_, "mnuSaveSep", text_.text("StatusBar1.savesep"),
                                  Qt::CTRL | Qt::Key_F6, nullptr);
    for (QAction* save : {saveOne, saveSep}) {
        save->setCheckable(true);
        const QString key = save == saveOne ? QStringLiteral("saveone") : QStringLiteral("savesep");
        // The key is captured by value, since it ends with this turn of the loop. Qt emits
        // triggered for a user's action but not for setChecked, so setting the check mark from
        // code does not call toggleSavePanel.
        connect(save, &QAction::triggered, this, [this, key] { toggleSavePanel(key); });
    }
    mnuFile_->addSeparator();
    // Exit is connected straight to close, so it is not held back by running_.
    addCommand(mnuFile_, "mnuExit", menu1("Exit"), Qt::CTRL | Qt::Key_X, nullptr);
    connect(action("mnuExit"), &QAction::triggered, this, &QWidget::close);
    connect(mnuFile_, &QMenu::aboutToShow, this, &MainWindow::updateFileMenu);
    // This call ends in updateFileMenu, which looks the items up by name, so it must stay below
    // the last item of the File menu. The three lists must exist by now as well.
    followListsInFileMenu();

    QMenu* tools = bar->addMenu(menu1("Tools"));
    addCommand(tools, "mnuRefresh", menu1("Refresh"), Qt::CTRL | Qt::Key_U, &MW::mnuRefresh)
        ->setIcon(QIcon(QStringLiteral(":/icons/refresh.png")));
    QAction* dir = addCommand(tools, "mnuDir", menu1("Dir"), {}, &MW::mnuDir);
    dir->setCheckable(true);
    dir->setIcon(QIcon(QStringLiteral(":/icons/dir.png")));
    addCommand(tools, "mnuLists", menu1("Lists"), Qt::CTRL | Qt::Key_L, &MW::mnuLists)
        ->setIcon(QIcon(QStringLiteral(":/icons/lists.png")));
    addCommand(tools, "mnuHome", menu1("Home"), {}, &MW::mnuHome)
        ->setIcon(QIcon(QStringLiteral(":/icons/home.png")));

    QMenu* longMenu = bar->addMenu(menu1("Long"));
    addCommand(longMenu, "mnuLongDraw", menu1("LongDraw"), {}, &MW::mnuLongDraw);
    QMenu* help = bar->addMenu(menu1("Help"));
    addCommand(help, "mnuCHM", menu1("CHM"), Qt::Key_F1, &MW::mnuChm)
        ->setIcon(QIcon(QStringLiteral(":/icons/help.png")));
    addCommand(help, "mnuAbout", menu1("About"), {}, &MW::mnuAbout);

    // The pop-up menus belong to the window but not to the menu bar. Their items repeat commands
    // of the File menu without a shortcut, because Qt treats one key on two enabled actions as
    // ambiguous and triggers neither.
    mnuInps_ = new QMenu(this);
    addCommand(mnuInps_, "mnuInpsEdit", menu1("InpsEdit"), {}, &MW::mnuEdit);
    mnuToRun_ = new QMenu(this);
    addCommand(mnuToRun_, "mnuToRunDel", menu1("ToRunDel"), {}, &MW::deleteSelected);
    addCommand(mnuToRun_, "mnuToRunDelAll", menu1("ToRunDelAll"), {}, &MW::deleteAll);
    addCommand(mnuToRun_, "mnuToRunCopy", menu1("ToRunCopy"), {}, &MW::copyRunList);
}

// The key names both the icon and the object: "run" gives ":/icons/run.png" and "tb_run".
void MainWindow::toolbarButton(const char* key, const char* tooltipKey,
                               void (MainWindow::*command)()) {
    QAction* button = toolbar1_->addAction(
        QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(key))), text_.text(tooltipKey));
    button->setObjectName(QStringLiteral("tb_%1").arg(QLatin1String(key)));
    button->setToolTip(text_.text(tooltipKey));
    // The same test as in addCommand, needed again because a button is an action of its own, not
    // the menu's.
    connect(button, &QAction::triggered, this, [this, command] {
        if (!running_) {
            (this->*command)();
        }
    });
}

void MainWindow::createToolbar() {
    toolbar1_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1_->setMovable(false);
    toolbar1_->setFloatable(false);
    // With this policy a right click is not passed on to the main window, whose standard menu
    // would let the user hide the toolbar.
    toolbar1_->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar1_->setIconSize(QSize(24, 24));
    using MW = MainWindow;
    toolbarButton("run", "ToolBar1.run", &MW::mnuRun);
    toolbar1_->addSeparator();
    toolbarButton("refresh", "ToolBar1.refresh", &MW::mnuRefresh);
    toolbarButton("lists", "ToolBar1.lists", &MW::mnuLists);
    toolbarButton("dir", "ToolBar1.dir", &MW::mnuDir);
    toolbarButton("home", "ToolBar1.home", &MW::mnuHome);
    toolbar1_->addSeparator();
    toolbarButton("help", "ToolBar1.help", &MW::mnuChm);
}

// Works out each state afresh from the three lists and keeps nothing between calls, so any signal
// can be connected to it and extra calls do no harm.
void MainWindow::updateFileMenu() {
    const bool inputSelected = inps_->currentRow() >= 0;
    const bool hasSections = subs_->count() > 0;
    const bool sectionSelected = selectedSection() >= 0;
    action("mnuEdit")->setEnabled(inputSelected);
    // For an input with sections one of them must be selected: with five sections and none
    // selected, Select is off while SelectAll is on. For an input without sections the input alone
    // is enough.
    action("mnuSelect")->setEnabled(inputSelected && (!hasSections || sectionSelected));
    action("mnuSelectAll")->setEnabled(hasSections);
    action("mnuRun")->setEnabled(toRun_->count() > 0);
    action("mnuDeleteAll")->setEnabled(toRun_->count() > 0);
    // Deleting goes by the selection, not the current row, so this can be off while the run list
    // has a current row.
    action("mnuDelete")->setEnabled(!toRun_->selectedItems().isEmpty());
}

// The items' states follow every change of the lists, not only the opening of the menu,
// so that their shortcuts act as soon as the lists allow them.
void MainWindow::followListsInFileMenu() {
    for (QListWidget* list : {inps_, subs_, toRun_}) {
        // Both signals are needed. A Ctrl+click can deselect a row that stays current, and
        // showRunList moves the current row without touching the selection.
        connect(list, &QListWidget::itemSelectionChanged, this, &MainWindow::updateFileMenu);
        connect(list, &QListWidget::currentRowChanged, this, &MainWindow::updateFileMenu);
        // The list widget has no signals for added or removed rows, so its model is followed.
        // clear(), as used by deleteAll, is reported as modelReset and not as rowsRemoved.
        QAbstractItemModel* rows = list->model();
        connect(rows, &QAbstractItemModel::rowsInserted, this, &MainWindow::updateFileMenu);
        connect(rows, &QAbstractItemModel::rowsRemoved, this, &MainWindow::updateFileMenu);
        connect(rows, &QAbstractItemModel::modelReset, this, &MainWindow::updateFileMenu);
    }
    updateFileMenu();
}

// Drops every connection from the lists and their models to this window, not only those made by
// followListsInFileMenu. The model is a sender of its own and needs its own call. The File menu
// still updates its items when it opens.
void MainWindow::stopFollowingLists() {
    for (QListWidget* list : {inps_, subs_, toRun_}) {
        list->disconnect(this);
        list->model()->disconnect(this);
    }
}

void MainWindow::showInpsMenu(const QPoint& at) {
    QAction* edit = action("mnuInpsEdit");
    const QString caption = text_.text("Menu1.InpsEdit");
    if (inps_->currentRow() < 0) {
        // The action keeps its text from one showing to the next, so the name of an earlier input
        // has to be taken off here.
        edit->setText(caption);
        edit->setEnabled(false);
    } else {
        QString name = inps_->currentItem()->text();
        // A single & in a menu text marks the shortcut letter and is not drawn, so "a&b.txt" is
        // passed as "a&&b.txt".
        edit->setText(caption + QStringLiteral(": ") + name.replace('&', QStringLiteral("&&")));
        edit->setEnabled(true);
    }
    // The point is relative to the list's viewport, not to its frame. popup returns at once, so
    // the item must be set up before it.
    mnuInps_->popup(inps_->viewport()->mapToGlobal(at));
}

void MainWindow::showToRunMenu(const QPoint& at) {
    mnuToRun_->popup(toRun_->viewport()->mapToGlobal(at));
}

}  // namespace lark

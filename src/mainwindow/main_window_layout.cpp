// The main window's layout: the restore from Larkspire.ini, the columns on a resize and
// while a splitter is dragged, the folder-pane toggle, and saving the window state.

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "mainwindow/folder_pane.h"
#include "mainwindow/main_window.h"
#include "mainwindow/model/window_restore.h"
#include "mainwindow/model/window_settings.h"
#include "mainwindow/splitter_image.h"
#include "mainwindow/status_panels.h"
#include "mainwindow/twips.h"

namespace lark {

namespace {

constexpr int kBottomMargin = 60;  // twips between the lists and the status bar
constexpr int kLabelHeight = 240;
constexpr int kAnimationPauseMs = 12;

void Place(QWidget* widget, const QWidget* scale, TwipsRect rect) {
    rect.width = std::max(rect.width, 0);
    rect.height = std::max(rect.height, 0);
    widget->setGeometry(Pixels(scale, rect));
}

QRect ScreenArea(const QWidget* window) {
    const QScreen* screen = window->screen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 720);
}

}  // namespace

bool MainWindow::restoreWindow() {
    const QRect screen = ScreenArea(this);
    const ScreenTwips screenTwips{TwipsX(this, screen.width()), TwipsY(this, screen.height())};
    const WindowPlacement w =
        RestoreWindow(ReadStoredPosition(session_.settingsIniPath), screenTwips,
                      TwipsX(this, width()), TwipsY(this, height()));
    resize(PixelsX(this, w.width), PixelsY(this, w.height));
    move(screen.left() + PixelsX(this, w.left), screen.top() + PixelsY(this, w.top));
    // A window that has never been shown lays out its area only when it appears; the
    // columns are arranged before that (the folder pane's toggle, the first resize), and
    // on the area's default size they would be squeezed for good.
    layout()->activate();
    if (w.dirWidth) {
        layout_.dir.width = *w.dirWidth;
    }
    if (w.inpWidth) {
        layout_.inps.width = *w.inpWidth;
    }
    if (w.subWidth) {
        layout_.subs.width = *w.subWidth;
    }
    if (w.runWidth) {
        layout_.toRun.width = *w.runWidth;
    }
    return w.shown;
}

// The restore places the window by its own size: the frame and title bar the window
// system adds are known only once it has framed the shown window, and then the whole
// frame is put on the screen's free area.
void MainWindow::keepFrameOnScreen() {
    const QRect area = ScreenArea(this);
    const QSize frame = frameGeometry().size() - size();
    const QSize most = area.size() - frame;
    if (width() > most.width() || height() > most.height()) {
        resize(size().boundedTo(most));
    }
    const QRect outer = frameGeometry();
    QPoint at = outer.topLeft();
    if (outer.bottom() > area.bottom()) {
        at.setY(area.bottom() - outer.height() + 1);
    }
    if (outer.right() > area.right()) {
        at.setX(area.right() - outer.width() + 1);
    }
    at.setX(std::max(at.x(), area.left()));
    at.setY(std::max(at.y(), area.top()));
    if (at != outer.topLeft()) {
        move(at);
    }
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (!framePlaced_ && normalAndVisible() && frameGeometry() != geometry()) {
        framePlaced_ = true;
        keepFrameOnScreen();
    }
}

bool MainWindow::normalAndVisible() const {
    return isVisible() &&
           !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

// The resize handler. The columns follow every size of the window, also a maximised
// one; the size is saved only from the normal state, so that the saved placement is
// the one the window comes back to.
void MainWindow::columnsResized() {
    if (columnsArea_ == nullptr || isMinimized()) {
        return;
    }
    FitHeights(layout_, TwipsY(this, columnsArea_->height()) - kBottomMargin);
    arrange();
    if (normalAndVisible() && !running_) {
        saveWindowSettingsSoon();
    }
}

void MainWindow::saveWindowSettingsSoon() {
    if (settingsSaveTimer_ == nullptr) {
        settingsSaveTimer_ = new QTimer(this);
        settingsSaveTimer_->setSingleShot(true);
        settingsSaveTimer_->setInterval(0);
        connect(settingsSaveTimer_, &QTimer::timeout, this, [this] {
            if (normalAndVisible() && !running_) {
                saveWindowSettings();
            }
        });
    }
    settingsSaveTimer_->start();  // a save already waiting waits once more
}

void MainWindow::arrange() {
    ArrangeColumns(layout_, TwipsX(this, columnsArea_->width()));
    applyLayout();
}

void MainWindow::applyLayout() {
    const ColumnLayout& l = layout_;
    folderPane_->driveList()->setVisible(paneShown_);
    folderPane_->folderList()->setVisible(paneShown_);
    Place(folderPane_->driveList(), this, l.drive);
    Place(folderPane_->folderList(), this, l.dir);
    Place(splitters_[0], this, l.img1);
    Place(splitters_[1], this, l.img2);
    Place(splitters_[2], this, l.img3);
    splitters_[0]->lower();
    Place(sourceList_, this, l.inps);
    Place(sectionList_, this, l.subs);
    Place(runList_, this, l.toRun);
    Place(pickButton_, this, l.cmdPick);
    Place(pickAllButton_, this, l.cmdPickAll);
    Place(upButton_, this, l.cmdUp);
    Place(downButton_, this, l.cmdDown);
    const int lefts[] = {l.label1Left, l.label2Left, l.label3Left};
    const TwipsRect* lists[] = {&l.inps, &l.subs, &l.toRun};
    for (int i = 0; i < 3; ++i) {
        Place(listTitles_[i], this,
              {lefts[i], l.labelTop, lists[i]->width - columns::kLabelIndent, kLabelHeight});
    }
}

void MainWindow::splitterDragged(int number, int xPixels) {
    if (DragSplitter(layout_, number, TwipsX(this, xPixels), TwipsX(this, columnsArea_->width()))) {
        applyLayout();
    }
}

void MainWindow::animationPause() {
    if (isVisible()) {
        columnsArea_->repaint();
        QThread::msleep(kAnimationPauseMs);
    }
}

void MainWindow::toggleFolderPane() {
    using namespace columns;
    if (layout_.dir.width <= kCollapsedPaneWidth) {
        layout_.dir.left = 0;
        layout_.dir.width = kCollapsedPaneWidth;
        paneShown_ = true;
        for (int w : PaneOpeningWidths(savedDirWidth_)) {
            arrange();
            layout_.dir.width = w;
            animationPause();
        }
        layout_.dir.width = savedDirWidth_;
        arrange();
    } else {
        savedDirWidth_ = WantedWidth(layout_.dir.width, layout_.dirSqueezed);
        for (int w : PaneClosingWidths(savedDirWidth_)) {
            layout_.dir.width = w;
            arrange();
            animationPause();
        }
        paneShown_ = false;
        layout_.dir.left = kHiddenPaneLeft;
        layout_.dir.width = kCollapsedPaneWidth;
        arrange();
    }
    action("mnuDir")->setChecked(paneShown_);
    SavePaneShown(session_.settingsIniPath, paneShown_);
}

void MainWindow::saveWindowSettings() {
    const QRect screen = ScreenArea(this);
    WindowState s;
    s.top = TwipsY(this, y() - screen.top());
    s.left = TwipsX(this, x() - screen.left());
    s.width = TwipsX(this, width());
    s.height = TwipsY(this, height());
    s.paneShown = paneShown_;
    // The widths the columns come back to, not what a narrow window left of them.
    s.dirWidth = paneShown_ ? WantedWidth(layout_.dir.width, layout_.dirSqueezed) : savedDirWidth_;
    s.inpWidth = WantedWidth(layout_.inps.width, layout_.inpsSqueezed);
    s.subWidth = WantedWidth(layout_.subs.width, layout_.subsSqueezed);
    s.runWidth = layout_.toRun.width;
    s.saveOneBevel = statusPanels_->panel("saveone")->bevel();
    s.saveSepBevel = statusPanels_->panel("savesep")->bevel();
    s.lastFile = sourceList_->currentRow() >= 0 ? selectedSourceFile() : folder_;
    SaveWindowSettings(session_.settingsIniPath, s);
}

}  // namespace lark

/*
 * Works out the columns in two passes over one ColumnLayout: positions are laid from left to
 * right, then a window that is too narrow pushes them back from the right. DesignLayout supplies
 * the starting values, and DragSplitter only changes widths before it has ArrangeColumns place
 * everything again. Each squeeze is stored in the layout, so the next arrangement can undo it. The
 * lower move button hangs on the run list's bottom edge, so FitHeights has to run before
 * ArrangeColumns for that button to be right.
 */
#include "mainwindow/model/column_layout.h"

namespace lark {

using namespace columns;

namespace {

constexpr int kLabelTop = 60;
constexpr int kListTop = 330;
constexpr int kDesignListHeight = 4500;
constexpr int kDriveHeight = 315;
constexpr int kPickWidth = 960;
constexpr int kPickHeight = 375;
constexpr int kMoveButtonSize = 360;

// The splitter goes right after `left`, one splitter wide, and `next` right after it,
// no narrower than a list may be.
void PlaceAfter(const TwipsRect& left, TwipsRect& splitter, TwipsRect& next) {
    splitter.left = left.right();
    splitter.width = kSplitterWidth;
    next.left = splitter.right();
    if (next.width < kMinListWidth) {
        next.width = kMinListWidth;
    }
}

void PlaceRunList(ColumnLayout& l, int windowWidth) {
    // The gap left of the run list holds the pick buttons. With widths 2400, 2400 and 1800 from
    // left 0, img3 ends at 6900 and the run list starts at 6900 + 960 + 100 = 7960.
    l.toRun.left = l.img3.right() + l.cmdPick.width + kRightMargin;
    if (windowWidth - l.toRun.left - kRightMargin < kMinListWidth) {
        // In a window of 8510 only 450 would remain, so the run list moves to 7660 with width 750
        // and img3 is pulled back to 6500. Moving img3 is what makes SqueezeFromRight narrow the
        // other columns.
        l.toRun.left = windowWidth - kMinListWidth - kRightMargin;
        l.toRun.width = kMinListWidth;
        l.img3.left = l.toRun.left - kRightMargin - l.cmdPick.width - l.img3.width;
    } else {
        l.toRun.width = windowWidth - l.toRun.left - kRightMargin;
    }
}

void PlaceButtons(ColumnLayout& l) {
    l.cmdPick.left = l.toRun.left - l.cmdPick.width - kRightMargin;
    l.cmdPickAll.left = l.toRun.left - l.cmdPickAll.width - kRightMargin;
    l.cmdUp.top = l.toRun.top;
    l.cmdUp.left = l.toRun.left - l.cmdUp.width - kMoveButtonGap;
    l.cmdDown.top = l.toRun.bottom() - l.cmdDown.height - kMoveButtonGap;
    l.cmdDown.left = l.toRun.left - l.cmdUp.width - kMoveButtonGap;
}

// Squeezes the sections list, then the input list, from the right; the folder pane takes
// what is left.
void SqueezeFromRight(ColumnLayout& l) {
    // With widths 4000, 2400 and 1800 in a window of 8510, img3 is at 6500 but the sections start
    // at 6600. They move to 5750 with width 750, img2 goes to 5650, and the input list from 4100
    // keeps 1550.
    if (l.img3.left - l.subs.left < kMinListWidth) {
        l.subs.left = l.img3.left - kMinListWidth;
        l.subs.width = kMinListWidth;
        l.img2.left = l.subs.left - l.img2.width;
    } else {
        l.subs.width = l.img3.left - l.subs.left;
    }
    if (l.img2.left - l.inps.left < kMinListWidth) {
        l.inps.left = l.img2.left - kMinListWidth;
        l.inps.width = kMinListWidth;
        l.img1.left = l.inps.left - l.img1.width;
        l.dir.width = l.img1.left - l.dir.left;
        l.drive.width = l.dir.width;
    } else {
        l.inps.width = l.img2.left - l.inps.left;
    }
}

}  // namespace

ColumnLayout DesignLayout() {
    ColumnLayout l;
    l.inps = {0, kListTop, 2400, kDesignListHeight};
    l.subs = {0, kListTop, 1800, kDesignListHeight};
    l.toRun = {0, kListTop, 3000, kDesignListHeight};
    // Lower by 120 and shorter by 120, so its bottom edge meets that of the lists: 450 + 4380 =
    // 330 + 4500.
    l.dir = {0, kListTop + kDirBelowLists, 2400, kDesignListHeight - kDirBelowLists};
    l.drive = {0, kLabelTop, 2400, kDriveHeight};
    l.img1 = l.img2 = l.img3 = {0, kListTop, kSplitterWidth, kDesignListHeight};
    l.cmdPick = {0, kListTop + 480, kPickWidth, kPickHeight};
    l.cmdPickAll = {0, kListTop + 960, kPickWidth, kPickHeight};
    l.cmdUp = {0, kListTop, kMoveButtonSize, kMoveButtonSize};
    l.cmdDown = {0, 0, kMoveButtonSize, kMoveButtonSize};
    l.labelTop = kLabelTop;
    return l;
}

// With a squeeze from 1800 to 1500 on record, a width of 1500 comes back as 1800, but 1600 was set
// by something else and stays. A before of -1 means that nothing is recorded yet.
int WantedWidth(int width, const SqueezedWidth& squeezed) {
    return squeezed.before >= 0 && width == squeezed.after ? squeezed.before : width;
}

void ArrangeColumns(ColumnLayout& l, int windowWidth) {
    l.dir.width = WantedWidth(l.dir.width, l.dirSqueezed);
    l.inps.width = WantedWidth(l.inps.width, l.inpsSqueezed);
    l.subs.width = WantedWidth(l.subs.width, l.subsSqueezed);
    l.drive.left = l.dir.left;
    l.drive.width = l.dir.width;
    PlaceAfter(l.dir, l.img1, l.inps);
    PlaceAfter(l.inps, l.img2, l.subs);
    l.img3.left = l.subs.right();
    l.img3.width = kSplitterWidth;
    PlaceRunList(l, windowWidth);
    PlaceButtons(l);
    // Read after PlaceAfter has raised widths that were too small and before the squeeze, so these
    // are the widths to give back.
    const int before[] = {l.dir.width, l.inps.width, l.subs.width};
    SqueezeFromRight(l);
    // Stored even when nothing was squeezed; before and after are then equal and WantedWidth
    // changes nothing.
    l.dirSqueezed = {before[0], l.dir.width};
    l.inpsSqueezed = {before[1], l.inps.width};
    l.subsSqueezed = {before[2], l.subs.width};
    l.label1Left = l.inps.left + kLabelIndent;
    l.label2Left = l.subs.left + kLabelIndent;
    l.label3Left = l.toRun.left + kLabelIndent;
}

void FitHeights(ColumnLayout& l, int bottom) {
    const int h = bottom - l.inps.top;
    l.toRun.height = l.inps.height = l.subs.height = h;
    l.dir.height = h - kDirBelowLists;
    for (TwipsRect* splitter : {&l.img1, &l.img2, &l.img3}) {
        splitter->top = l.toRun.top;
        splitter->height = h;
    }
}

bool DragSplitter(ColumnLayout& l, int splitter, int x, int windowWidth) {
    int leftWidth = 0;
    int rightWidth = 0;
    switch (splitter) {
        case 1:
            leftWidth = l.img1.left - l.dir.left + x;
            rightWidth = l.img2.left - l.inps.left - x;
            break;
        case 2:
            leftWidth = l.img2.left - l.inps.left + x;
            rightWidth = l.img3.left - l.subs.left - x;
            break;
        case 3:
            leftWidth = l.img3.left - l.subs.left + x;
            rightWidth = windowWidth - kRightMargin - l.toRun.left - x;
            break;
        default:
            return false;
    }
    // Nothing has been changed yet, so a refused drag leaves the layout as it was. A neighbour of
    // exactly 750 is refused too.
    if (leftWidth <= kMinListWidth || rightWidth <= kMinListWidth) {
        return false;
    }
    switch (splitter) {
        case 1:
            l.dir.width = leftWidth;
            // The input list takes up the difference and img2 stays put: dragging by 300 turns
            // 2400 and 2400 into 2700 and 2100.
            l.inps.width = l.img2.left - l.dir.right() - l.img1.width;
            break;
        case 2:
            l.inps.width = leftWidth;
            l.subs.width = l.img3.left - l.inps.right() - l.img2.width;
            break;
        default:
            l.subs.width = leftWidth;
            l.toRun.width =
                windowWidth - l.subs.right() - kSplitterWidth - l.cmdPick.width - kRightMargin;
            break;
    }
    ArrangeColumns(l, windowWidth);
    return true;
}

// The last step can fall short of the goal: 500 gives 150, 270, 390. A width below 150 gives no
// steps.
std::vector<int> PaneOpeningWidths(int savedWidth) {
    std::vector<int> widths;
    for (int w = kCollapsedPaneWidth; w <= savedWidth; w += kPaneAnimationStep) {
        widths.push_back(w);
    }
    return widths;
}

// The mirror case: 500 gives 500, 380, 260, so the last step need not be 150.
std::vector<int> PaneClosingWidths(int width) {
    std::vector<int> widths;
    for (int w = width; w >= kCollapsedPaneWidth; w -= kPaneAnimationStep) {
        widths.push_back(w);
    }
    return widths;
}

}  // namespace lark

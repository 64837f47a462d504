/*
 * Checks the arithmetic that places the main window's columns, working on a plain ColumnLayout
 * without any window. From left to right these are the folder pane, the input list, the sections
 * list and the run list, with the splitters img1 to img3 between them. ArrangeColumns fits the
 * widths into a window and remembers what it squeezed, so repeated calls on the same layout depend
 * on each other. DragSplitter, the pane animation and FitHeights are checked on their own.
 */
#include "mainwindow/model/column_layout.h"

#include <gtest/gtest.h>

namespace lark {
namespace {

using namespace columns;

// The layout with the folder pane, input and sections lists at the given widths.
ColumnLayout LayoutWith(int dir, int inps, int subs) {
    ColumnLayout l = DesignLayout();
    l.dir.width = dir;
    l.inps.width = inps;
    l.subs.width = subs;
    return l;
}

TEST(ArrangeColumns, AWideWindowKeepsTheColumnsAndGivesTheRestToTheRunList) {
    ColumnLayout l = LayoutWith(2000, 2000, 2000);
    ArrangeColumns(l, 15000);
    // Each splitter is 100 wide: the pane ends at 2000, the input list runs from 2100 to 4100 and
    // the sections list from 4200 to 6200.
    EXPECT_EQ(l.img1.left, 2000);
    EXPECT_EQ(l.inps.left, 2100);
    EXPECT_EQ(l.subs.left, 4200);
    EXPECT_EQ(l.img3.left, 6200);
    EXPECT_EQ(l.toRun.left, 6300 + l.cmdPick.width + kRightMargin);
    EXPECT_EQ(l.toRun.right(), 15000 - kRightMargin);
    EXPECT_EQ(l.cmdPick.right(), l.toRun.left - kRightMargin);
    EXPECT_EQ(l.cmdUp.right(), l.toRun.left - kMoveButtonGap);
    EXPECT_EQ(l.label3Left, l.toRun.left + kLabelIndent);
}

TEST(ArrangeColumns, ANarrowWindowSqueezesFromTheRight) {
    // The run list is pinned at the minimum against the right edge, the sections and
    // input lists go down to the minimum, the folder pane takes what is left.
    ColumnLayout l = LayoutWith(6000, 2000, 2000);
    ArrangeColumns(l, kMinWindowWidth);
    EXPECT_EQ(l.toRun.width, kMinListWidth);
    EXPECT_EQ(l.toRun.right(), kMinWindowWidth - kRightMargin);
    EXPECT_EQ(l.img3.right() + l.cmdPick.width + kRightMargin, l.toRun.left);
    EXPECT_EQ(l.subs.width, kMinListWidth);
    EXPECT_EQ(l.subs.right(), l.img3.left);
    EXPECT_EQ(l.inps.width, kMinListWidth);
    EXPECT_EQ(l.inps.right(), l.img2.left);
    EXPECT_EQ(l.img1.right(), l.inps.left);
    EXPECT_EQ(l.dir.right(), l.img1.left);
    // At this window width 6300 is left for the pane and two lists; with both lists at 750 the
    // pane gets 4800.
    EXPECT_EQ(l.dir.width, 4800);
    EXPECT_EQ(l.drive.width, l.dir.width);
}

TEST(ArrangeColumns, TheSectionsListGivesWayBeforeTheInputList) {
    ColumnLayout l = LayoutWith(3000, 2000, 2000);
    ArrangeColumns(l, kMinWindowWidth);
    EXPECT_EQ(l.toRun.width, kMinListWidth);
    // Of the same 6300, the pane keeps 3000 and the input list 2000, which leaves 1300.
    EXPECT_EQ(l.subs.width, 1300);
    EXPECT_EQ(l.inps.width, 2000);
    EXPECT_EQ(l.dir.width, 3000);
}

TEST(ArrangeColumns, AWindowWidenedAgainGivesTheSqueezedWidthsBackFromTheLeft) {
    ColumnLayout l = LayoutWith(3000, 2000, 2000);
    ArrangeColumns(l, 6000);  // squeezes every list and the pane
    ASSERT_EQ(l.subs.width, kMinListWidth);
    ASSERT_EQ(l.inps.width, kMinListWidth);
    ASSERT_LT(l.dir.width, 3000);
    const int partly = kMinWindowWidth + 500;
    // The 500 more make 6800 to share: 3000 and 2000 are restored in full, and the sections list
    // gets the remaining 1800.
    ArrangeColumns(l, partly);  // enough for the pane and the input list, not for all
    EXPECT_EQ(l.dir.width, 3000);
    EXPECT_EQ(l.inps.width, 2000);
    EXPECT_EQ(l.subs.width, 1800);
    EXPECT_EQ(l.toRun.width, kMinListWidth);
    ArrangeColumns(l, 15000);
    EXPECT_EQ(l.dir.width, 3000);
    EXPECT_EQ(l.inps.width, 2000);
    EXPECT_EQ(l.subs.width, 2000);
    EXPECT_EQ(l.toRun.right(), 15000 - kRightMargin);
}

TEST(ArrangeColumns, AWidthSetAfterASqueezeIsKept) {
    ColumnLayout l = LayoutWith(3000, 2000, 2000);
    ArrangeColumns(l, kMinWindowWidth);
    ASSERT_EQ(l.subs.width, 1300);
    l.subs.width = 1000;  // a splitter, not the squeeze
    ArrangeColumns(l, 15000);
    EXPECT_EQ(l.subs.width, 1000);
    // The pair holds the wanted width and the width the squeeze gave. A column still at the
    // squeezed width gets its wanted one back; any other width was set since and stays.
    EXPECT_EQ(WantedWidth(1300, {2000, 1300}), 2000);
    EXPECT_EQ(WantedWidth(1000, {2000, 1300}), 1000);
}

TEST(ArrangeColumns, ListsNeverGetNarrowerThanTheMinimum) {
    ColumnLayout l = LayoutWith(2000, 100, 100);
    ArrangeColumns(l, 20000);
    EXPECT_EQ(l.inps.width, kMinListWidth);
    EXPECT_EQ(l.subs.width, kMinListWidth);
}

TEST(ArrangeColumns, AHiddenPanePutsTheInputListAtTheLeftEdge) {
    ColumnLayout l = LayoutWith(kCollapsedPaneWidth, 2000, 2000);
    l.dir.left = kHiddenPaneLeft;
    ArrangeColumns(l, 12000);
    // The splitter lies just outside the window, from -100 to 0, so the input list can start at 0.
    EXPECT_EQ(l.img1.left, -100);
    EXPECT_EQ(l.inps.left, 0);
}

TEST(DragSplitter, StopsBeforeANeighbourReachesTheMinimum) {
    ColumnLayout l = LayoutWith(2000, 2000, 2000);
    ArrangeColumns(l, 15000);
    ASSERT_TRUE(DragSplitter(l, 2, 500, 15000));
    EXPECT_EQ(l.inps.width, 2500);
    EXPECT_EQ(l.subs.width, 1500);
    // A drag that goes too far is refused as a whole, not cut short: the widths stay at 2500 and
    // 1500. The limit itself counts as too far, so 749 is the longest drag that passes.
    EXPECT_FALSE(DragSplitter(l, 2, 750, 15000));  // subs would be exactly 750
    EXPECT_EQ(l.subs.width, 1500);
    EXPECT_TRUE(DragSplitter(l, 2, 749, 15000));
    EXPECT_EQ(l.subs.width, 751);
}

TEST(DragSplitter, TheLastSplitterGivesTheRunListWhatTheSectionsListLoses) {
    ColumnLayout l = LayoutWith(2000, 2000, 2000);
    ArrangeColumns(l, 15000);
    const int runWidth = l.toRun.width;
    ASSERT_TRUE(DragSplitter(l, 3, -400, 15000));
    EXPECT_EQ(l.subs.width, 1600);
    EXPECT_EQ(l.toRun.width, runWidth + 400);
    // The run list grows to the left only; its right edge stays.
    EXPECT_EQ(l.toRun.right(), 15000 - kRightMargin);
}

TEST(FolderPaneAnimation, ClosesAndOpensInSteps) {
    // Both go in steps of 120 and stop short of a full step: closing ends at 160, opening at 990,
    // because 1110 would pass 1000.
    EXPECT_EQ(PaneClosingWidths(1000), (std::vector<int>{1000, 880, 760, 640, 520, 400, 280, 160}));
    EXPECT_EQ(PaneOpeningWidths(1000), (std::vector<int>{150, 270, 390, 510, 630, 750, 870, 990}));
    // Opening starts at 150, which is already wider than 100, so there are no steps.
    EXPECT_TRUE(PaneOpeningWidths(100).empty());
}

TEST(FitHeights, ListsReachTheStatusBarAndTheFolderListEndsWithThem) {
    ColumnLayout l = DesignLayout();
    FitHeights(l, 5000);
    EXPECT_EQ(l.inps.bottom(), 5000);
    EXPECT_EQ(l.toRun.bottom(), 5000);
    EXPECT_EQ(l.dir.bottom(), 5000);
    // The splitters follow the lists in height too, not only in position.
    EXPECT_EQ(l.img2.top, l.toRun.top);
    EXPECT_EQ(l.img2.height, l.toRun.height);
}

}  // namespace
}  // namespace lark

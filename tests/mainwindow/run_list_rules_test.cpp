/*
 * Checks the rules of the run list on a plain RunListState: finding the selected block, moving and
 * deleting it, and writing the list as text. ListOf builds the starting state, and each rule
 * changes entries, selection and current entry together, so the tests compare them side by side.
 * ListOf takes positions from 1, while the state and the expected results count from 0.
 */
#include "mainwindow/model/run_list_rules.h"

#include <gtest/gtest.h>

namespace lark {
namespace {

using Entries = std::vector<std::string>;

// Entries "1" to "n" with the given 1-based entries selected and current.
RunListState ListOf(int n, std::vector<int> selected, int current = -1) {
    // Selected positions must lie between 1 and n, as they index the list directly.
    RunListState list;
    for (int i = 1; i <= n; ++i) {
        list.append(std::to_string(i));
    }
    for (int s : selected) {
        list.selected[s - 1] = true;
    }
    list.current = current < 0 ? -1 : current - 1;
    return list;
}

TEST(FindSelectedBlock, CountsOnlyOneUnbrokenBlock) {
    struct Case {
        std::vector<int> selected;
        int start, count;
    } cases[] = {
        {{}, -1, 0}, {{2, 3}, 1, 2}, {{1, 3}, 0, 0}, {{5}, 4, 1}, {{1, 2, 3, 4, 5}, 0, 5},
    };
    for (const Case& c : cases) {
        // A broken selection such as 1 and 3 gives count 0, like no selection at all. The start is
        // compared only when there is a block, since it has no meaning otherwise.
        const SelectedBlock block = FindSelectedBlock(ListOf(5, c.selected));
        EXPECT_EQ(block.count, c.count);
        if (c.count > 0) {
            EXPECT_EQ(block.start, c.start);
        }
    }
}

TEST(MoveBlock, MovesTheSelectedBlockOnePlaceAndKeepsItsSelection) {
    RunListState up = ListOf(5, {2, 3}, 3);
    // Entry 1 changes to the other side of the block, and the current entry moves along with it,
    // from index 2 to 1.
    MoveBlockUp(up);
    EXPECT_EQ(up.entries, (Entries{"2", "3", "1", "4", "5"}));
    EXPECT_EQ(up.selected, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(up.current, 1);

    RunListState down = ListOf(5, {2, 3}, 3);
    MoveBlockDown(down);
    EXPECT_EQ(down.entries, (Entries{"1", "4", "2", "3", "5"}));
    EXPECT_EQ(down.selected, (std::vector<bool>{false, false, true, true, false}));
    EXPECT_EQ(down.current, 3);
}

TEST(MoveBlock, ABrokenSelectionOrABlockAtItsEndStays) {
    const Entries unchanged{"1", "2", "3", "4", "5"};
    RunListState broken = ListOf(5, {1, 3}, 1);
    // Both directions run on the same list, as neither may change it.
    MoveBlockDown(broken);
    MoveBlockUp(broken);
    EXPECT_EQ(broken.entries, unchanged);

    RunListState top = ListOf(5, {1, 2}, 1);
    MoveBlockUp(top);
    EXPECT_EQ(top.entries, unchanged);
    EXPECT_EQ(top.current, 0);

    RunListState bottom = ListOf(5, {4, 5}, 5);
    MoveBlockDown(bottom);
    EXPECT_EQ(bottom.entries, unchanged);
    EXPECT_EQ(bottom.current, 4);
}

TEST(DeleteSelected, TheCurrentEntryStaysInPlaceAmongTheRest) {
    RunListState list = ListOf(5, {2, 4}, 4);
    // Entry 2 is deleted in front of the current index 3, which therefore becomes 2. The entry now
    // there is also the only one selected.
    DeleteSelected(list);
    EXPECT_EQ(list.entries, (Entries{"1", "3", "5"}));
    EXPECT_EQ(list.current, 2);  // the entry that was 5
    EXPECT_EQ(list.selected, (std::vector<bool>{false, false, true}));
}

TEST(DeleteSelected, CasesAroundTheEnds) {
    struct Case {
        int n;
        std::vector<int> selected;
        int current;
        Entries left;
        int newCurrent;  // 0-based, -1 none
    } cases[] = {
        {3, {1}, 1, {"2", "3"}, 0},         // the first entry: the next one takes its place
        {3, {3}, 3, {"1", "2"}, 1},         // the last entry: the new last one
        {3, {1, 2, 3}, 2, {}, -1},          // everything: no current entry
        {3, {2}, -1, {"1", "2", "3"}, -1},  // no current entry: nothing happens
    };
    for (const Case& c : cases) {
        RunListState list = ListOf(c.n, c.selected, c.current);
        // In the second case the index 2 would be past the two entries left, so it drops to 1. In
        // the last case entry 2 is selected but stays, as deleting needs a current entry.
        DeleteSelected(list);
        EXPECT_EQ(list.entries, c.left);
        EXPECT_EQ(list.current, c.newCurrent);
    }
}

TEST(RunListText, EveryEntryEndsWithCrLf) {
    RunListState list;
    list.append("a");
    list.append("b");
    // The last entry has its line end as well.
    EXPECT_EQ(RunListText(list), "a\r\nb\r\n");
}

TEST(PickedEntry, SectionsBeginningWithUnderscoreAreNeverAdded) {
    const std::string a = "a", hidden = "_b";
    EXPECT_EQ(PickedEntry("/p/x.lkf", true, &a), "/p/x.lkf [a]");
    EXPECT_EQ(PickedEntry("/p/x.lkf", true, &hidden), "");
    // With the flag set a section is required, so none gives an empty entry; without it the path
    // stands alone.
    EXPECT_EQ(PickedEntry("/p/x.lkf", true, nullptr), "");
    EXPECT_EQ(PickedEntry("/p/x.lkf", false, nullptr), "/p/x.lkf");
}

}  // namespace
}  // namespace lark

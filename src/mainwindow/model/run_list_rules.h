#pragma once
// The rules of the run list: entries in insertion order, any number of them selected,
// one of them current. The window mirrors this state in its list control; every move
// and delete rule is worked out here.

#include <string>
#include <vector>

namespace lark {

struct RunListState {
    std::vector<std::string> entries;
    std::vector<bool> selected;  // one flag per entry
    int current = -1;            // the list's current entry, -1 when there is none

    void append(std::string entry);
    size_t size() const { return entries.size(); }
};

struct SelectedBlock {
    int start = -1;
    int count = 0;  // 0 when nothing is selected or the selection is not one block
};

// The selected entries as one unbroken block.
SelectedBlock FindSelectedBlock(const RunListState& list);

// Moves the selected block one place up or down; a selection that is not one block, or a
// block already at that end, does not move. The current entry follows by one place.
void MoveBlockUp(RunListState& list);
void MoveBlockDown(RunListState& list);

// Removes every selected entry. The current entry stays where it was, counted in the
// entries that are left, or becomes the last one; it is then the one selected entry.
// Nothing happens without a current entry.
void DeleteSelected(RunListState& list);

// Every entry followed by CR LF, for the clipboard.
std::string RunListText(const RunListState& list);

// The entry that picks `section` of `file`, or the bare file when it has no sections:
// "" when nothing is to be added (no section chosen, or one whose label begins with "_").
std::string PickedEntry(const std::string& file, bool hasSections, const std::string* section);

}  // namespace lark

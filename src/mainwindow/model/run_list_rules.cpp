/*
 * Works on two parallel vectors, entries and their selection flags, plus the index of the current
 * entry. Both vectors must change together, because an index into one is used for the other. The
 * block moves first ask FindSelectedBlock for one unbroken run and then shift a single neighbour
 * across it, while deletion accepts a selection with gaps. The text functions at the end change no
 * state.
 */
#include "mainwindow/model/run_list_rules.h"

namespace lark {

void RunListState::append(std::string entry) {
    entries.push_back(std::move(entry));
    selected.push_back(false);
}

SelectedBlock FindSelectedBlock(const RunListState& list) {
    SelectedBlock block;
    bool broken = false;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list.selected[i]) {
            if (broken) {
                // A second run has begun. Only the count is reset and start keeps the first run's
                // index, so callers must test count: flags 0 1 1 0 1 give start 1, count 0.
                block.count = 0;
                break;
            }
            if (block.start == -1) {
                block.start = static_cast<int>(i);
            }
            ++block.count;
        }
        if (i > 0 && list.selected[i - 1] && !list.selected[i]) {
            broken = true;
        }
    }
    return block;
}

namespace {

// Takes the entry at `from` out and inserts it again at `to`, with its selection.
void MoveEntry(RunListState& list, int from, int to) {
    std::string entry = std::move(list.entries[from]);
    const bool selected = list.selected[from];
    // `to` is an index into the list after this removal, one entry shorter.
    list.entries.erase(list.entries.begin() + from);
    list.selected.erase(list.selected.begin() + from);
    list.entries.insert(list.entries.begin() + to, std::move(entry));
    list.selected.insert(list.selected.begin() + to, selected);
}

}  // namespace

void MoveBlockUp(RunListState& list) {
    const SelectedBlock block = FindSelectedBlock(list);
    if (block.count >= 1 && block.start >= 1) {
        // The entry above jumps to below the block, which shifts the block up: in A B C D with B
        // and C selected, entry 0 goes to 2 and gives B C A D.
        MoveEntry(list, block.start - 1, block.start + block.count - 1);
        if (list.current >= 1) {
            --list.current;
        }
    }
}

void MoveBlockDown(RunListState& list) {
    const SelectedBlock block = FindSelectedBlock(list);
    const int size = static_cast<int>(list.size());
    if (block.count >= 1 && block.start + block.count < size) {
        // The mirror case: in A B C D with B and C selected, entry 3 goes to 1 and gives A D B C.
        MoveEntry(list, block.start + block.count, block.start);
        if (list.current >= 0 && list.current < size - 1) {
            ++list.current;
        }
    }
}

void DeleteSelected(RunListState& list) {
    int k = list.current;
    if (k < 0) {
        return;
    }
    // Running from the end keeps the indexes still to be visited valid. Each removal below k
    // lowers k by one: in A B C D with B and C selected and C current, k goes from 2 to 1, which
    // is D.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (list.selected[i]) {
            list.entries.erase(list.entries.begin() + i);
            list.selected.erase(list.selected.begin() + i);
            if (i < k) {
                --k;
            }
        }
    }
    const int last = static_cast<int>(list.size()) - 1;
    // An emptied list has last == -1, which is also the value for no current entry.
    list.current = k < last ? k : last;
    list.selected.assign(list.size(), false);
    if (list.current >= 0) {
        list.selected[list.current] = true;
    }
}

std::string RunListText(const RunListState& list) {
    std::string text;
    for (const std::string& entry : list.entries) {
        text += entry + "\r\n";
    }
    return text;
}

std::string PickedEntry(const std::string& file, bool hasSections, const std::string* section) {
    if (!hasSections) {
        return file;
    }
    if (section == nullptr || section->rfind('_', 0) == 0) {
        return "";
    }
    return file + " [" + *section + "]";
}

}  // namespace lark

#pragma once
// The one variable table of a compile: up to 2000 (name, value) pairs in table order.
// Names are compared exactly; lookups go through an index so that long repeat loops stay
// linear. The temporaries that hold the results of calls ("zTMP" and the counter, at least
// five digits) are entries of the table like the others, but kept apart in the order
// they were made, found by their number: a line makes many and drops them all, and they
// need neither the index nor the sorted order.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "compiler/number_text.h"
#include "compiler/text_hash.h"

namespace lark {

struct Variable {
    std::string name;
    std::string value;
    RememberedNumber number{};  // of `value`, for the arithmetic that reads it again and again
};

// What the last lookup of one name found, kept by whoever looks the same name up again
// and again (a leaf of a parsed expression): the entry it found, or the moment nothing of
// that name was there. The table takes it only where it still holds.
struct LookupHint {
    static constexpr size_t kNowhere = static_cast<size_t>(-1);
    size_t index = kNowhere;  // the entry found; kNowhere: not found
    // Found: the table's layout then, when no compaction can drop the entry (0 when it
    // can: the name is compared). Not found: the table's mark of names added then.
    uint64_t mark = 0;
};

class VariableTable {
  public:
    static constexpr size_t kCapacity = 2000;

    VariableTable();

    // The value of the first entry named `name`, or nullptr.
    const std::string* find(std::string_view name) const;
    // The entry, through and into the hint of an earlier lookup of the same name.
    const Variable* find(std::string_view name, LookupHint& hint) const;

    // Replaces the value of the first entry named `name` in place, or appends the pair.
    // False (and nothing changed) when the name is new and the table is full.
    bool assign(std::string_view name, std::string_view value);
    // The same, through and into the hint of an earlier lookup of the same name.
    bool assign(std::string_view name, std::string_view value, LookupHint& hint);

    // Stores the result of a call under the temporary of that number, as assign() with
    // its name would. False (and nothing changed) when the table is full.
    bool assignTemporary(int32_t number, std::string value);
    // The temporary of that number, or nullptr.
    const Variable* temporary(int32_t number) const;

    // Forgets every entry (the directive "reset").
    void clear();

    size_t size() const { return entries_.size() + temporaries_.size(); }
    // The entries, the temporaries apart.
    const std::vector<Variable>& entries() const { return entries_; }
    // The temporaries made since the last compaction, in the order they were made.
    const std::vector<Variable>& temporaries() const;

    // Removes temporary ("zTMP...") and nameless entries and puts the rest in the one
    // case-insensitive order of the item texts name & "=" & value; see
    // `variableItemLess`.
    void compact();

  private:
    void rebuildIndex();
    void replaceValue(size_t index, std::string_view value, bool droppable);
    void noteChanged(size_t index);
    // Whether the entries stand in the order of compact(), looked at around the changes.
    bool inOrder(bool dropped) const;
    // The count of names added that a lookup of `name` that found nothing depends on.
    uint64_t addedLike(std::string_view name) const;

    std::vector<Variable> entries_;
    // Their names are written only when they are asked for (temporaries()).
    mutable std::vector<Variable> temporaries_;
    std::vector<int32_t> temporaryNumbers_;  // of temporaries_, one for one
    std::unordered_map<std::string, size_t, TextHash, std::equal_to<>>
        index_;           // name -> first entry with that name
    bool sorted_ = true;  // nothing changed since compact()
    // The entries whose value changed or which were added since compact(), as long as
    // they are few: the others still stand in order among themselves.
    static constexpr size_t kMaxChanged = 32;
    std::vector<size_t> changed_;
    bool manyChanged_ = false;
    size_t droppable_ = 0;  // entries compact() will drop
    // Marks of the names added, temporaries apart from the others, so that the
    // temporaries of a line leave the hints of the other names that were not found
    // alone. Drawn from one sequence for every table, so no two tables share a mark.
    uint64_t namesAdded_ = 0;
    uint64_t temporariesAdded_ = 0;
    // Changes whenever an entry may have moved or gone: while it stays, every entry stands
    // where it stood.
    uint64_t layout_ = 0;
};

// The number of a temporary's name: "zTMP" and the digits that "%05d" writes of it; nothing
// for any other name.
std::optional<int32_t> TemporaryNumberOf(std::string_view name);
inline std::optional<int32_t> TemporaryNumber(std::string_view name) {
    // Most names are told apart by their first bytes.
    if (name.size() < 9 || name[0] != 'z' || name[1] != 'T') {
        return std::nullopt;
    }
    return TemporaryNumberOf(name);
}
// "zTMP" and the number written with at least five digits.
std::string TemporaryName(int32_t number);

// The order of the variables viewer's list and of the table after compact(): the item
// texts name & "=" & value compared without regard to case, ties broken by their bytes.
bool VariableItemLess(const Variable& a, const Variable& b);

}  // namespace lark

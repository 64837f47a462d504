#include "compiler/variable_table.h"

#include <algorithm>
#include <atomic>

#include "foundation/text.h"

namespace lark {

namespace {

// Temporaries and nameless entries live only until the next compaction.
bool IsDroppable(std::string_view name) {
    return name.empty() || name.substr(0, 4) == "zTMP";
}

// The marks of the names added to the tables (see VariableTable::namesAdded_).
uint64_t NextAddedMark() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

// The byte at `i` of the item text name & "=" & value, without building that text.
class ItemText {
  public:
    explicit ItemText(const Variable& v) : v_(v) {}
    size_t size() const { return v_.name.size() + 1 + v_.value.size(); }
    unsigned char at(size_t i) const {
        const size_t n = v_.name.size();
        const char c = i < n ? v_.name[i] : i == n ? '=' : v_.value[i - n - 1];
        return static_cast<unsigned char>(c);
    }

  private:
    const Variable& v_;
};

// <0, 0, >0 over the item texts, either folded to lower case or byte for byte.
int CompareItems(const ItemText& a, const ItemText& b, bool folded) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = a.at(i);
        unsigned char y = b.at(i);
        if (folded) {
            x = static_cast<unsigned char>(FoldByte(static_cast<char>(x)));
            y = static_cast<unsigned char>(FoldByte(static_cast<char>(y)));
        }
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

bool VariableItemLess(const Variable& a, const Variable& b) {
    const ItemText x(a);
    const ItemText y(b);
    const int folded = CompareItems(x, y, true);
    if (folded != 0) {
        return folded < 0;
    }
    return CompareItems(x, y, false) < 0;
}

VariableTable::VariableTable() : namesAdded_(NextAddedMark()), temporariesAdded_(NextAddedMark()) {}

uint64_t VariableTable::addedLike(std::string_view name) const {
    return IsDroppable(name) ? temporariesAdded_ : namesAdded_;
}

const std::string* VariableTable::find(std::string_view name) const {
    const auto hit = index_.find(name);
    return hit == index_.end() ? nullptr : &entries_[hit->second].value;
}

const Variable* VariableTable::find(std::string_view name, LookupHint& hint) const {
    // Names are unique in the table, so the entry found last is the one while it has the
    // name; a name not found stays absent until a name of its kind is added.
    if (hint.index < entries_.size() && entries_[hint.index].name == name) {
        return &entries_[hint.index];
    }
    const uint64_t added = addedLike(name);
    if (hint.index == LookupHint::kNowhere && hint.absentSince == added) {
        return nullptr;
    }
    const auto hit = index_.find(name);
    if (hit == index_.end()) {
        hint = LookupHint{LookupHint::kNowhere, added};
        return nullptr;
    }
    hint = LookupHint{hit->second, 0};
    return &entries_[hit->second];
}

bool VariableTable::assign(std::string_view name, std::string_view value) {
    // An entry that compact() drops does not disturb the order of the others.
    const bool droppable = IsDroppable(name);
    const auto hit = index_.find(name);
    if (hit != index_.end()) {
        Variable& entry = entries_[hit->second];
        if (entry.value != value) {
            entry.value.assign(value);
            entry.number.forget();
            sorted_ = sorted_ && droppable;
        }
        return true;
    }
    if (entries_.size() >= kCapacity) {
        return false;
    }
    index_.emplace(std::string(name), entries_.size());
    entries_.push_back(Variable{std::string(name), std::string(value)});
    sorted_ = sorted_ && droppable;
    droppable_ += droppable ? 1 : 0;
    (droppable ? temporariesAdded_ : namesAdded_) = NextAddedMark();
    return true;
}

void VariableTable::clear() {
    entries_.clear();
    index_.clear();
    sorted_ = true;
    droppable_ = 0;
}

void VariableTable::compact() {
    // A repeat loop compacts before every line; most lines add no temporary and change
    // nothing that is kept, and a value change often leaves the order as it was.
    if (droppable_ == 0 && sorted_) {
        return;
    }
    // The entries kept close up in their order; only those that move are indexed anew.
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (IsDroppable(entries_[i].name)) {
            index_.erase(entries_[i].name);
            continue;
        }
        if (kept != i) {
            entries_[kept] = std::move(entries_[i]);
            index_.find(entries_[kept].name)->second = kept;
        }
        ++kept;
    }
    entries_.resize(kept);
    droppable_ = 0;
    if (!sorted_ && !std::is_sorted(entries_.begin(), entries_.end(), VariableItemLess)) {
        std::sort(entries_.begin(), entries_.end(), VariableItemLess);
        rebuildIndex();
    }
    sorted_ = true;
}

void VariableTable::rebuildIndex() {
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        index_.emplace(entries_[i].name, i);
    }
}

}  // namespace lark

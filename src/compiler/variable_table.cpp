#include "compiler/variable_table.h"

#include <algorithm>

#include "foundation/text.h"

namespace lark {

namespace {

// Temporaries and nameless entries live only until the next compaction.
bool IsDroppable(std::string_view name) {
    return name.empty() || name.substr(0, 4) == "zTMP";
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

const std::string* VariableTable::find(std::string_view name) const {
    const auto hit = index_.find(std::string(name));
    return hit == index_.end() ? nullptr : &entries_[hit->second].value;
}

bool VariableTable::assign(std::string_view name, std::string_view value) {
    const std::string key(name);
    // An entry that compact() drops does not disturb the order of the others.
    const bool keepsOrder = IsDroppable(key);
    const auto hit = index_.find(key);
    if (hit != index_.end()) {
        Variable& entry = entries_[hit->second];
        if (entry.value != value) {
            entry.value = std::string(value);
            sorted_ = sorted_ && keepsOrder;
        }
        return true;
    }
    if (entries_.size() >= kCapacity) {
        return false;
    }
    index_.emplace(key, entries_.size());
    entries_.push_back(Variable{key, std::string(value)});
    sorted_ = sorted_ && keepsOrder;
    return true;
}

void VariableTable::clear() {
    entries_.clear();
    index_.clear();
    sorted_ = true;
}

void VariableTable::compact() {
    const auto kept = std::remove_if(entries_.begin(), entries_.end(),
                                     [](const Variable& v) { return IsDroppable(v.name); });
    const bool dropped = kept != entries_.end();
    entries_.erase(kept, entries_.end());
    // A repeat loop compacts before every line; most lines change nothing that is kept, and
    // a value change often leaves the order as it was.
    const bool resort =
        !sorted_ && !std::is_sorted(entries_.begin(), entries_.end(), VariableItemLess);
    if (resort) {
        std::sort(entries_.begin(), entries_.end(), VariableItemLess);
    }
    sorted_ = true;
    if (dropped || resort) {
        rebuildIndex();
    }
}

void VariableTable::rebuildIndex() {
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        index_.emplace(entries_[i].name, i);
    }
}

}  // namespace lark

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

// The marks of the tables' changes (see VariableTable::namesAdded_ and layout_).
uint64_t NextMark() {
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

std::optional<int32_t> TemporaryNumberOf(std::string_view name) {
    // Five to ten digits; beyond five, none in front is a zero.
    if (name.size() < 9 || name.size() > 14 || name.compare(0, 4, "zTMP") != 0) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(4);
    if (digits.size() > 5 && digits[0] == '0') {
        return std::nullopt;
    }
    int64_t number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        number = number * 10 + (c - '0');
    }
    if (number > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int32_t>(number);
}

std::string TemporaryName(int32_t number) {
    char digits[16];
    int n = 0;
    for (uint32_t rest = static_cast<uint32_t>(number); rest != 0 || n < 5; rest /= 10) {
        digits[n++] = static_cast<char>('0' + rest % 10);
    }
    std::string name("zTMP");
    while (n > 0) {
        name += digits[--n];
    }
    return name;
}

bool VariableItemLess(const Variable& a, const Variable& b) {
    const ItemText x(a);
    const ItemText y(b);
    const int folded = CompareItems(x, y, true);
    if (folded != 0) {
        return folded < 0;
    }
    return CompareItems(x, y, false) < 0;
}

VariableTable::VariableTable()
    : namesAdded_(NextMark()), temporariesAdded_(NextMark()), layout_(NextMark()) {}

uint64_t VariableTable::addedLike(std::string_view name) const {
    return IsDroppable(name) ? temporariesAdded_ : namesAdded_;
}

const std::string* VariableTable::find(std::string_view name) const {
    if (const std::optional<int32_t> number = TemporaryNumber(name)) {
        const Variable* made = temporary(*number);
        return made != nullptr ? &made->value : nullptr;
    }
    const auto hit = index_.find(name);
    return hit == index_.end() ? nullptr : &entries_[hit->second].value;
}

const Variable* VariableTable::find(std::string_view name, LookupHint& hint) const {
    if (!name.empty() && name[0] == 'z') {
        if (const std::optional<int32_t> number = TemporaryNumber(name)) {
            return temporary(*number);
        }
    }
    // Names are unique in the table, so the entry found last is the one while it has the
    // name, and surely while nothing moved; a name not found stays absent until a name of
    // its kind is added.
    if (hint.index != LookupHint::kNowhere) {
        if (hint.mark == layout_) {
            return &entries_[hint.index];
        }
        if (hint.index < entries_.size() && entries_[hint.index].name == name) {
            hint.mark = IsDroppable(name) ? 0 : layout_;
            return &entries_[hint.index];
        }
    } else if (hint.mark == addedLike(name)) {
        return nullptr;
    }
    const auto hit = index_.find(name);
    if (hit == index_.end()) {
        hint = LookupHint{LookupHint::kNowhere, addedLike(name)};
        return nullptr;
    }
    hint = LookupHint{hit->second, IsDroppable(name) ? 0 : layout_};
    return &entries_[hit->second];
}

bool VariableTable::assign(std::string_view name, std::string_view value) {
    if (const std::optional<int32_t> number = TemporaryNumber(name)) {
        return assignTemporary(*number, std::string(value));
    }
    // An entry that compact() drops does not disturb the order of the others.
    const bool droppable = IsDroppable(name);
    const auto hit = index_.find(name);
    if (hit != index_.end()) {
        replaceValue(hit->second, value, droppable);
        return true;
    }
    if (size() >= kCapacity) {
        return false;
    }
    index_.emplace(std::string(name), entries_.size());
    entries_.push_back(Variable{std::string(name), std::string(value)});
    if (!droppable) {
        sorted_ = false;
        noteChanged(entries_.size() - 1);
    }
    droppable_ += droppable ? 1 : 0;
    (droppable ? temporariesAdded_ : namesAdded_) = NextMark();
    return true;
}

void VariableTable::replaceValue(size_t index, std::string_view value, bool droppable) {
    Variable& entry = entries_[index];
    if (entry.value != value) {
        entry.value.assign(value);
        entry.number.forget();
        if (!droppable) {
            sorted_ = false;
            noteChanged(index);
        }
    }
}

bool VariableTable::assign(std::string_view name, std::string_view value, LookupHint& hint) {
    if (TemporaryNumber(name)) {
        return assign(name, value);
    }
    if (const Variable* found = find(name, hint)) {
        replaceValue(static_cast<size_t>(found - entries_.data()), value, IsDroppable(name));
        return true;
    }
    return assign(name, value);
}

const Variable* VariableTable::temporary(int32_t number) const {
    // They are made in the order of their numbers; one assigned by its name may stand
    // anywhere.
    if (!temporaryNumbers_.empty()) {
        const int64_t at = int64_t{number} - temporaryNumbers_.front();
        if (at >= 0 && at < static_cast<int64_t>(temporaryNumbers_.size()) &&
            temporaryNumbers_[static_cast<size_t>(at)] == number) {
            return &temporaries_[static_cast<size_t>(at)];
        }
    }
    for (size_t i = 0; i < temporaryNumbers_.size(); ++i) {
        if (temporaryNumbers_[i] == number) {
            return &temporaries_[i];
        }
    }
    return nullptr;
}

bool VariableTable::assignTemporary(int32_t number, std::string value) {
    if (const Variable* made = temporary(number)) {
        Variable& entry = temporaries_[static_cast<size_t>(made - temporaries_.data())];
        if (entry.value != value) {
            entry.value = std::move(value);
            entry.number.forget();
        }
        return true;
    }
    if (size() >= kCapacity) {
        return false;
    }
    temporaries_.push_back(Variable{std::string(), std::move(value)});
    temporaryNumbers_.push_back(number);
    return true;
}

const std::vector<Variable>& VariableTable::temporaries() const {
    for (size_t i = 0; i < temporaries_.size(); ++i) {
        if (temporaries_[i].name.empty()) {
            temporaries_[i].name = TemporaryName(temporaryNumbers_[i]);
        }
    }
    return temporaries_;
}

void VariableTable::clear() {
    layout_ = NextMark();
    entries_.clear();
    changed_.clear();
    manyChanged_ = false;
    temporaries_.clear();
    temporaryNumbers_.clear();
    index_.clear();
    sorted_ = true;
    droppable_ = 0;
}

void VariableTable::compact() {
    temporaries_.clear();
    temporaryNumbers_.clear();
    // A repeat loop compacts before every line; most lines add nothing that is dropped
    // and change nothing that is kept, and a value change often leaves the order as it was.
    if (droppable_ == 0 && sorted_) {
        return;
    }
    // The entries kept close up in their order; only those that move are indexed anew.
    const bool dropped = droppable_ > 0;
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (IsDroppable(entries_[i].name)) {
            index_.erase(entries_[i].name);
            continue;
        }
        if (kept != i) {
            layout_ = NextMark();
            entries_[kept] = std::move(entries_[i]);
            index_.find(entries_[kept].name)->second = kept;
        }
        ++kept;
    }
    entries_.resize(kept);
    droppable_ = 0;
    if (!sorted_ && !inOrder(dropped)) {
        std::sort(entries_.begin(), entries_.end(), VariableItemLess);
        layout_ = NextMark();
        rebuildIndex();
    }
    sorted_ = true;
    changed_.clear();
    manyChanged_ = false;
}

void VariableTable::noteChanged(size_t index) {
    if (changed_.size() < kMaxChanged) {
        changed_.push_back(index);
    } else {
        manyChanged_ = true;
    }
}

bool VariableTable::inOrder(bool dropped) const {
    if (dropped || manyChanged_) {  // the changes were counted where the entries stood
        return std::is_sorted(entries_.begin(), entries_.end(), VariableItemLess);
    }
    // The table stood in order at the last compaction: only a pair with a changed entry
    // in it can be out of order now.
    for (const size_t i : changed_) {
        if (i > 0 && VariableItemLess(entries_[i], entries_[i - 1])) {
            return false;
        }
        if (i + 1 < entries_.size() && VariableItemLess(entries_[i + 1], entries_[i])) {
            return false;
        }
    }
    return true;
}

void VariableTable::rebuildIndex() {
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        index_.emplace(entries_[i].name, i);
    }
}

}  // namespace lark

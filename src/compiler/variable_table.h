#pragma once
// The one variable table of a compile: up to 2000 (name, value) pairs in table order.
// Names are compared exactly; lookups go through an index so that long repeat loops stay
// linear.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lark {

struct Variable {
    std::string name;
    std::string value;
};

class VariableTable {
  public:
    static constexpr size_t kCapacity = 2000;

    // The value of the first entry named `name`, or nullptr.
    const std::string* find(std::string_view name) const;

    // Replaces the value of the first entry named `name` in place, or appends the pair.
    // False (and nothing changed) when the name is new and the table is full.
    bool assign(std::string_view name, std::string_view value);

    // Forgets every entry (the directive "reset").
    void clear();

    size_t size() const { return entries_.size(); }
    const std::vector<Variable>& entries() const { return entries_; }

    // Removes temporary ("zTMP...") and nameless entries and puts the rest in the one
    // case-insensitive order of the item texts name & "=" & value; see
    // `variableItemLess`.
    void compact();

  private:
    void rebuildIndex();

    std::vector<Variable> entries_;
    std::unordered_map<std::string, size_t> index_;  // name -> first entry with that name
    bool sorted_ = true;                             // nothing changed since compact()
};

// The order of the variables viewer's list and of the table after compact(): the item
// texts name & "=" & value compared without regard to case, ties broken by their bytes.
bool VariableItemLess(const Variable& a, const Variable& b);

}  // namespace lark

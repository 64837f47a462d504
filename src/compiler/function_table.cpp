/*
 * Keeps pairs of name and body in registration order and looks them up by an exact, case-sensitive
 * linear search.
 */
#include "compiler/function_table.h"

namespace lark {

void FunctionTable::add(std::string_view name, FunctionBody body) {
    // Replacing in place keeps the entry's position and each name unique, so find has at most one
    // match.
    for (auto& [known, existing] : entries_) {
        if (known == name) {
            existing = body;
            return;
        }
    }
    entries_.emplace_back(std::string(name), body);
}

FunctionBody FunctionTable::find(std::string_view name) const {
    for (const auto& [known, body] : entries_) {
        if (known == name) {
            return body;
        }
    }
    return nullptr;
}

std::vector<std::string> FunctionTable::names() const {
    std::vector<std::string> result;
    result.reserve(entries_.size());
    for (const auto& entry : entries_) {
        result.push_back(entry.first);
    }
    return result;
}

}  // namespace lark

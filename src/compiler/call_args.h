#pragma once
// What a built-in function is given: the name it was called by and its evaluated
// arguments, as values of their own, so that a function reads nothing of the compiler's
// state to learn how it was called.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace lark {

class CallContext;

struct CallArgs {
    std::string_view name;                  // as written in the source
    std::span<const std::string> argTable;  // the evaluated arguments, at least one

    // Argument i (0-based); an argument the call does not supply reads as "".
    const std::string& operator[](size_t i) const {
        static const std::string kAbsent;
        return i < argTable.size() ? argTable[i] : kAbsent;
    }
    size_t size() const { return argTable.size(); }
};

// Fails the compile with Messages.s16 and the call as evaluated: the name in lower case and
// its first `shownCount` arguments (1 to 3). Returns the empty text, the result of every
// failed call.
std::string FailCall(CallContext context, const CallArgs& args, int shownCount);

}  // namespace lark

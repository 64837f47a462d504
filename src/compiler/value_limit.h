#pragma once
// The limit on the length of one value and of one compiled line (kMaxTextBytes), checked
// where values are built: an assignment, a substitution, a "&", a function's result, a
// line written. A source whose values keep growing (a module inserting itself with a
// value that doubles each time) stops at the first value past the limit, so memory stays
// bounded by it.

#include <cstddef>
#include <string_view>

#include "compiler/call_context.h"
#include "foundation/text_limit.h"

namespace lark {

class Compiler;

// Whether a value or line of `bytes` bytes may be held.
inline bool FitsTextLimit(size_t bytes) {
    return bytes <= kMaxTextBytes;
}
// The same for two parts joined.
inline bool FitsTextLimit(size_t first, size_t second) {
    return first <= kMaxTextBytes && second <= kMaxTextBytes - first;
}

// The limit as the messages give it ("16 MB").
std::string_view TextLimitText();

// Fails the compile: the value of `name` (a variable, a call, an expression) would be
// longer than the limit.
void FailValueTooLong(CallContext context, std::string_view name);
// Fails the compile: the line would be longer than the limit once the bar expression
// `expression` is replaced.
void FailLineTooLong(Compiler& compiler, std::string_view expression);
// Fails the compile: a compiled line longer than the limit is not written.
void FailOutputTooLong(Compiler& compiler);

}  // namespace lark

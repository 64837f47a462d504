#pragma once
// The directives of a source line, chosen by its command word (field 0, lower case).

#include <string_view>

namespace lark {

class Compiler;
struct OpenSource;

enum class LineResult { Next, Return };

using DirectiveHandler = LineResult (*)(Compiler& compiler, OpenSource& source);

// The handler of a command word; nullptr for an ordinary MX line.
DirectiveHandler FindDirective(std::string_view commandWord);

// After an assignment: when the variable `repeat` is "skip", the rest of the file is
// skipped.
LineResult SkipTest(const Compiler& compiler);

}  // namespace lark

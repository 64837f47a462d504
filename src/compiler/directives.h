#pragma once
// The directives of a source line, chosen by its command word (field 0, lower case). The
// compiler owns the table and registers its own directives; the command handlers register
// theirs into the same table.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "compiler/text_hash.h"

namespace lark {

class Compiler;
struct LineFields;
struct OpenSource;

enum class LineResult { Next, Return };

// A directive: the line's fields, and the open source to read further lines from.
using DirectiveHandler = LineResult (*)(Compiler& compiler, OpenSource& source,
                                        const LineFields& fields);

class DirectiveTable {
  public:
    // A command word already in the table gets the new handler. Words are given in lower
    // case.
    void add(std::string_view commandWord, DirectiveHandler handler);

    // The handler of a command word; nullptr for an ordinary MX line.
    DirectiveHandler find(std::string_view commandWord) const;

  private:
    std::unordered_map<std::string, DirectiveHandler, TextHash, std::equal_to<>> handlers_;
};

// The compiler's own directives, and the command words that stop the compile with a
// message until their handlers are registered.
void RegisterCompilerDirectives(DirectiveTable& table);

// After an assignment: when the variable `repeat` is "skip", the rest of the file is
// skipped.
LineResult SkipTest(const Compiler& compiler);

}  // namespace lark

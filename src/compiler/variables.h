#pragma once
// Assignment lists, bar-expression substitution, compaction and temporary names.

#include <cstdint>
#include <string>
#include <string_view>

namespace lark {

class Compiler;
struct LookupHint;

// name=value, name=value, ... (a trailing comma allowed); each value is an expression and
// its end is found with NextField. An element without "=" is ignored. Fails the compile
// when the table is full.
void AssignList(Compiler& compiler, std::string_view list);

// Every |expression| replaced by its value, searching again from the start after each
// replacement. A "|" without its partner fails the compile.
std::string SubstituteExpressions(Compiler& compiler, std::string_view text);

// Drops temporary and nameless entries, sorts the table and tells the window.
void CompactVariables(Compiler& compiler);

// The number of the next temporary (the counter moved on).
int32_t NextTemporary(Compiler& compiler);
// "zTMP" followed by the next counter value, at least five digits.
std::string NewTempName(Compiler& compiler);

// The value of the variable, or the name itself when no variable has that name.
std::string LookupVariable(const Compiler& compiler, std::string_view name);
// The same, through and into the hint of an earlier lookup of the same name.
std::string LookupVariable(const Compiler& compiler, std::string_view name, LookupHint& hint);

}  // namespace lark

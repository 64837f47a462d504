#pragma once
// Splitting a line into comma-separated fields. A comma inside the first bracket group or
// the first quoted text of a field does not end the field. Positions are 0-based.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lark {

class Compiler;
struct LineFields;

// The position of the comma that ends the field starting at `start`, or text.size() when
// the field runs to the end. nullopt when a bracket or quote that decides the end has no
// partner.
std::optional<size_t> NextField(std::string_view text, size_t start);

// Splits the line into `fields` (line and fields replaced, their storage kept for the
// next line; `line` is not a view into `fields`). Each field is trimmed;
// a field that begins and ends with "|" is replaced by its value. Stops after a field
// "if". Every field is kept as written (data lines are split the same way); the command
// word is field 0 compared without regard to case. Fails the compile (and returns false) on more
// than 15 fields or on a field that NextField cannot bound.
bool SplitFields(Compiler& compiler, std::string_view line, LineFields& fields);

}  // namespace lark

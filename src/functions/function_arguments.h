#pragma once
// What the built-in functions share: reading their arguments as numbers, and the failure
// of a call whose arguments they cannot work with.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lark {

class Compiler;

// The whole text (blanks around it allowed) read as a number with "." or LC_NUMERIC's decimal
// separator; infinite when it is written too large. nullopt when anything but a number is
// written there, so "12abc", "" and "inf" are no numbers.
std::optional<double> ReadNumberText(std::string_view text);

// A finite number written as the whole text.
std::optional<double> NumberArgument(std::string_view text);

// A number of the 16-bit range, rounded to the nearest whole number (halves to even).
std::optional<int16_t> WholeArgument(std::string_view text);

// Fails the compile with Messages.s16 and the call as the user wrote it: the name and as
// many of its evaluated arguments as compiler.gI says (1 to 3). Returns the empty text, the
// result of every failed call.
std::string FailCall(Compiler& compiler, std::string_view name);

}  // namespace lark

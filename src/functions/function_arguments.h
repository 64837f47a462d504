#pragma once
// What the built-in functions share: reading their arguments as numbers. (A call they
// cannot work with fails through FailCall, compiler/call_args.h.)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lark {

// The whole text (blanks around it allowed) read as a number with "." or LC_NUMERIC's decimal
// separator; infinite when it is written too large. nullopt when anything but a number is
// written there, so "12abc", "" and "inf" are no numbers.
std::optional<double> ReadNumberText(std::string_view text);

// A finite number written as the whole text.
std::optional<double> NumberArgument(std::string_view text);

// A number of the 16-bit range, rounded to the nearest whole number (halves to even).
std::optional<int16_t> WholeArgument(std::string_view text);

}  // namespace lark

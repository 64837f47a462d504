#pragma once
// Number sections of display patterns: digit placeholders 0 (a digit, zero when absent)
// and # (a digit only when significant), the decimal point ".", the thousands separator
// ",", commas at the end of the integer part that divide by 1000, "%" (times 100),
// exponents E+ E- e+ e- with their own digit placeholders, and literal characters.

#include <optional>
#include <string>

#include "functions/format_pattern.h"

namespace lark {

struct NumberRendering {
    std::string text;
    bool showsZero = false;  // every digit shown is 0: a minus sign in front would mislead
};

// The magnitude (not negative) written with the section; halves round away from zero
// after the number is taken to 15 significant digits. nullopt when scaling by "%"
// overflows.
std::optional<NumberRendering> FormatNumberSection(double magnitude, const PatternSection& section);

}  // namespace lark

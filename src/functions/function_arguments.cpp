/*
 * Reads argument texts as numbers in three steps, each stricter than the last: a number, a finite
 * number, a whole number of 16 bits.
 */
#include "functions/function_arguments.h"

#include <cmath>

#include "compiler/number_text.h"
#include "foundation/text.h"

namespace lark {

std::optional<double> ReadNumberText(std::string_view text) {
    return WholeTextToNumber(Trim(text));
}

std::optional<double> NumberArgument(std::string_view text) {
    const std::optional<double> value = ReadNumberText(text);
    // A number written too large arrives here as infinity and is refused.
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int16_t> WholeArgument(std::string_view text) {
    const std::optional<double> value = NumberArgument(text);
    if (!value) {
        return std::nullopt;
    }
    const double whole = std::nearbyint(*value);
    // Checked after rounding, so 32767.4 passes as 32767 while 32767.5 becomes 32768 and is
    // refused.
    if (whole < INT16_MIN || whole > INT16_MAX) {
        return std::nullopt;
    }
    return static_cast<int16_t>(whole);
}

}  // namespace lark

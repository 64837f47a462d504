/*
 * Parses a typed number by hand in one pass from left to right: sign, whole digits, decimal mark
 * with fraction, exponent. The result is rebuilt from the parts, not converted to a double, so the
 * typed digits keep their precision and the locale plays no part.
 */
#include "quicklong/core/typed_values.h"

#include <cctype>

#include "foundation/text.h"

namespace lark {

namespace {

bool IsDigit(char c) {
    // The cast is needed because isdigit is undefined for negative values, which a char above 127
    // can have.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Digits from `pos` on; their number.
size_t DigitsAt(const std::string& text, size_t pos) {
    size_t end = pos;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    return end - pos;
}

}  // namespace

std::optional<std::string> NormalizeTypedNumber(std::string_view typed) {
    const std::string text = Trim(typed);
    size_t pos = 0;
    std::string sign;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        sign = text[pos] == '-' ? "-" : "";
        ++pos;
    }
    const size_t whole = DigitsAt(text, pos);
    // A missing whole part becomes "0", so ",5" gives "0.5".
    std::string result = whole > 0 ? text.substr(pos, whole) : "0";
    pos += whole;
    size_t fraction = 0;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        ++pos;
        fraction = DigitsAt(text, pos);
        // A mark without digits after it is dropped: "5," gives "5".
        if (fraction > 0) {
            result += "." + text.substr(pos, fraction);
        }
        pos += fraction;
    }
    // Refuses an empty text, a lone sign and a lone mark.
    if (whole == 0 && fraction == 0) {
        return std::nullopt;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        size_t exponent = pos + 1;
        std::string exponentSign;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            exponentSign = text[exponent] == '-' ? "-" : "";
            ++exponent;
        }
        const size_t digits = DigitsAt(text, exponent);
        if (digits == 0) {
            return std::nullopt;
        }
        // The exponent is written with a capital E and without a plus: "1e+3" gives "1E3".
        result += "E" + exponentSign + text.substr(exponent, digits);
        pos = exponent + digits;
    }
    // Anything left over means the text was more than one number, as in "1.2.3" or "12 m".
    if (pos != text.size()) {
        return std::nullopt;
    }
    return sign + result;
}

bool IsSourceSafeText(std::string_view text) {
    return text.find_first_of(kSourceBreakingCharacters) == std::string_view::npos;
}

}  // namespace lark

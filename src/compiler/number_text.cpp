#include "compiler/number_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lark {

namespace {

std::string_view DecimalSeparator() {
    const char* point = std::localeconv()->decimal_point;
    return point != nullptr && *point != '\0' ? std::string_view(point) : std::string_view(".");
}

// The decimal point of a number text is "." (as sources are written) or the separator of
// LC_NUMERIC (as NumberToText writes numbers); the length of the one at `i`, or 0.
size_t SeparatorLength(std::string_view text, size_t i) {
    if (i >= text.size()) {
        return 0;
    }
    if (text[i] == '.') {
        return 1;
    }
    // A digit, a sign or a blank is no decimal separator in any locale: most numbers end
    // in one of these or at the end of the text, and need not ask for the locale's.
    const char c = text[i];
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == ' ') {
        return 0;
    }
    const std::string_view locale = DecimalSeparator();
    return text.substr(i, locale.size()) == locale ? locale.size() : 0;
}

bool IsDigit(std::string_view text, size_t i) {
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

size_t SkipDigits(std::string_view text, size_t i) {
    while (IsDigit(text, i)) {
        ++i;
    }
    return i;
}

// The number at the start of the text: where it begins and ends, or begin == end when the
// text does not start with one.
struct NumberSpan {
    size_t begin = 0;
    size_t end = 0;
};

NumberSpan ScanNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    const size_t begin = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    const size_t intStart = i;
    i = SkipDigits(text, i);
    bool digits = i > intStart;
    const size_t separator = SeparatorLength(text, i);
    if (separator > 0) {
        const size_t fracStart = i + separator;
        const size_t fracEnd = SkipDigits(text, fracStart);
        if (digits || fracEnd > fracStart) {
            i = fracEnd;
            digits = true;
        }
    }
    if (!digits) {
        return {begin, begin};
    }
    // The exponent counts only when digits follow it; "2e" is the number 2.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        if (IsDigit(text, j)) {
            i = SkipDigits(text, j);
        }
    }
    return {begin, i};
}

// Beyond the range of a double: strtod gives +-HUGE_VAL or a signed zero. It reads
// LC_NUMERIC's separator, so the "." is handed over as that one.
double OutOfRange(std::string_view number) {
    std::string copy(number);
    const std::string_view locale = DecimalSeparator();
    if (const size_t point = copy.find('.'); point != std::string::npos && locale != ".") {
        copy.replace(point, 1, locale);
    }
    return std::strtod(copy.c_str(), nullptr);
}

}  // namespace

double TextToNumber(std::string_view text) {
    const NumberSpan span = ScanNumber(text);
    if (span.begin == span.end) {
        return 0.0;
    }
    // from_chars reads the C locale's "." whatever LC_NUMERIC says, and the span holds
    // nothing else it could take differently (no hex, no "inf"); it takes no leading "+".
    std::string_view number = text.substr(span.begin, span.end - span.begin);
    if (number.front() == '+') {
        number.remove_prefix(1);
    }
    std::string owned;
    if (number.find_first_not_of("0123456789.eE+-") == std::string_view::npos) {
        // Nothing but what from_chars reads as it stands.
    } else if (const std::string_view locale = DecimalSeparator();
               locale != "." && number.find(locale) != std::string_view::npos) {
        owned = number;
        owned.replace(owned.find(locale), locale.size(), ".");
        number = owned;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        return OutOfRange(number);
    }
    return value;
}

std::optional<double> WholeTextToNumber(std::string_view text) {
    const NumberSpan span = ScanNumber(text);
    if (span.begin != 0 || span.end != text.size() || span.end == 0) {
        return std::nullopt;
    }
    return TextToNumber(text);
}

bool StartsWithNumber(std::string_view text) {
    const NumberSpan span = ScanNumber(text);
    return span.begin != span.end;
}

std::string NumberToText(double value) {
    if (value == 0.0) {
        return "0";  // also for -0
    }
    // A whole number below 1E+15 has at most 15 digits: %.15G writes its digits as they
    // are, as does to_chars of the integer, which is faster.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        char digits[24];
        const auto written =
            std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value));
        return std::string(digits, written.ptr);
    }
    // As %.15G in the C locale: exponent form exactly below 1E-4 and from 1E+15 on (after
    // rounding), trailing zeros dropped, at least two exponent digits, and "." as the
    // decimal point whatever LC_NUMERIC says, since a comma would split the MX field.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    for (char* c = buffer; c != result.ptr; ++c) {
        if (*c == 'e') {
            *c = 'E';
        }
    }
    return std::string(buffer, result.ptr);
}

}  // namespace lark

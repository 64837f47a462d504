#include "compiler/number_text.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lark {

namespace {

std::string_view decimalSeparator() {
    const char* point = std::localeconv()->decimal_point;
    return point != nullptr && *point != '\0' ? std::string_view(point) : std::string_view(".");
}

// The decimal point of a number text is "." (as sources are written) or the separator of
// LC_NUMERIC (as NumberToText writes numbers); the length of the one at `i`, or 0.
size_t separatorLength(std::string_view text, size_t i) {
    if (i < text.size() && text[i] == '.') {
        return 1;
    }
    const std::string_view locale = decimalSeparator();
    return text.substr(i, locale.size()) == locale ? locale.size() : 0;
}

bool isDigit(std::string_view text, size_t i) {
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

size_t skipDigits(std::string_view text, size_t i) {
    while (isDigit(text, i)) {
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

NumberSpan scanNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    const size_t begin = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    const size_t intStart = i;
    i = skipDigits(text, i);
    bool digits = i > intStart;
    const size_t separator = separatorLength(text, i);
    if (separator > 0) {
        const size_t fracStart = i + separator;
        const size_t fracEnd = skipDigits(text, fracStart);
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
        if (isDigit(text, j)) {
            i = skipDigits(text, j);
        }
    }
    return {begin, i};
}

}  // namespace

double TextToNumber(std::string_view text) {
    const NumberSpan span = scanNumber(text);
    if (span.begin == span.end) {
        return 0.0;
    }
    // strtod reads the separator of the same LC_NUMERIC; the span holds nothing else it
    // could take differently (no hex, no "inf"), and it gives +-HUGE_VAL on overflow. A "."
    // is handed over as LC_NUMERIC's separator, which is the one strtod reads.
    std::string number(text.substr(span.begin, span.end - span.begin));
    const std::string_view locale = decimalSeparator();
    if (locale != ".") {
        const size_t point = number.find('.');
        if (point != std::string::npos) {
            number.replace(point, 1, locale);
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

bool StartsWithNumber(std::string_view text) {
    const NumberSpan span = scanNumber(text);
    return span.begin != span.end;
}

std::string NumberToText(double value) {
    if (value == 0.0) {
        return "0";  // also for -0
    }
    // %G with 15 digits: exponent form exactly below 1E-4 and from 1E+15 on (after rounding),
    // trailing zeros dropped, at least two exponent digits, LC_NUMERIC's separator.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return buffer;
}

}  // namespace lark

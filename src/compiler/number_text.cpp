#include "compiler/number_text.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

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

// The exact products and quotients below need doubles that are rounded once per step.
static_assert(FLT_EVAL_METHOD == 0);

constexpr std::array<double, 23> kExactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool IsDigitByte(char c) {
    return c >= '0' && c <= '9';
}

// Reads the number at the start of the text in one pass, as ScanNumber bounds it and
// from_chars reads it, for the usual texts: its digits form an integer of at most 2^53
// and its power of ten is at most 10^22, so both are doubles exactly and the one product
// or quotient of the two is the correctly rounded value, which from_chars gives too.
// Nothing for any other text (more digits, a larger exponent, a separator that is not
// "."), which the full reading takes.
std::optional<double> ReadUsualNumber(std::string_view text, bool& byLocale) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && (*p == ' ' || *p == '\t')) {
        ++p;
    }
    const bool negative = p < end && *p == '-';
    p += p < end && (*p == '-' || *p == '+') ? 1 : 0;
    uint64_t digits = 0;
    int counted = 0;  // the digits in `digits`, leading zeros aside
    int scale = 0;    // the power of ten of the last digit taken
    bool any = false;
    auto take = [&](char c) {
        if (digits != 0 || c != '0') {
            ++counted;
            digits = counted <= 16 ? digits * 10 + static_cast<uint64_t>(c - '0') : digits;
        }
    };
    for (; p < end && IsDigitByte(*p); ++p) {
        take(*p);
        any = true;
    }
    if (p < end && *p == '.') {
        const char* q = p + 1;
        for (; q < end && IsDigitByte(*q); ++q) {
            take(*q);
            --scale;
        }
        if (any || q > p + 1) {
            any = true;
            p = q;
        }
    } else if (p < end && !(*p == '+' || *p == '-' || *p == ' ')) {
        byLocale = true;  // whether a separator begins here is the locale's to say
        if (SeparatorLength(text, static_cast<size_t>(p - text.data())) > 0) {
            return std::nullopt;
        }
    }
    if (!any) {
        return 0.0;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool down = q < end && *q == '-';
        q += q < end && (*q == '-' || *q == '+') ? 1 : 0;
        int exponent = 0;
        for (; q < end && IsDigitByte(*q); ++q) {
            exponent = exponent < 1000 ? exponent * 10 + (*q - '0') : exponent;
        }
        scale += down ? -exponent : exponent;
    }
    if (counted > 16 || digits > (uint64_t{1} << 53)) {
        return std::nullopt;
    }
    double value = static_cast<double>(digits);
    if (digits != 0 && scale != 0) {
        if (scale < -22 || scale > 22) {
            return std::nullopt;
        }
        value = scale > 0 ? value * kExactPowersOfTen[static_cast<size_t>(scale)]
                          : value / kExactPowersOfTen[static_cast<size_t>(-scale)];
    }
    return negative ? -value : value;
}

}  // namespace

double TextToNumber(std::string_view text) {
    bool byLocale = false;
    return TextToNumber(text, byLocale);
}

double RememberedNumber::of(std::string_view text) const {
    if (state_ == State::Known) {
        return value_;
    }
    bool byLocale = false;
    const double value = TextToNumber(text, byLocale);
    if (!byLocale) {
        value_ = value;
        state_ = State::Known;
    }
    return value;
}

double TextToNumber(std::string_view text, bool& byLocale) {
    byLocale = false;
    if (const std::optional<double> usual = ReadUsualNumber(text, byLocale)) {
        return *usual;
    }
    byLocale = true;  // the full reading below may ask for the separator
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

}  // namespace lark

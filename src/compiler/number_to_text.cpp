// NumberToText: a number as the evaluator writes it, %.15G in the C locale.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "compiler/number_text.h"

namespace lark {

namespace {

constexpr int kSignificantDigits = 15;
constexpr uint64_t kLowestFifteenDigits = 100000000000000;   // 1E+14
constexpr uint64_t kBeyondFifteenDigits = 1000000000000000;  // 1E+15
constexpr int kMostFives = 32;
constexpr size_t kNumberTextSpace = 40;  // "-d.dddddddddddddde-XXX" and more

// The products below need 128 bits (a compiler extension on 64-bit targets).
__extension__ typedef unsigned __int128 Wide;

// 5^k for k <= 32: below 2^75, so that its product with a 53-bit integer stays below 2^128.
constexpr std::array<Wide, kMostFives + 1> kPowersOfFive = [] {
    std::array<Wide, kMostFives + 1> powers{};
    powers[0] = 1;
    for (size_t k = 1; k < powers.size(); ++k) {
        powers[k] = powers[k - 1] * 5;
    }
    return powers;
}();

// The fifteen significant digits of a positive value, rounded exactly as %.15E rounds the
// value's exact binary fraction (to nearest, a tie to even), as one integer of 15 digits,
// and the power of ten of the first digit. For values from 1E-18 to below 1E+15, where
// the value times the power of ten that brings it to 15 whole digits is a 128-bit integer
// product with a power of two; false for the others.
bool FifteenDigits(double value, uint64_t& digits, int& exponent) {
    if (!(value >= 1e-18 && value < 1e15)) {
        return false;
    }
    int binary = 0;
    const double fraction = std::frexp(value, &binary);  // value = fraction * 2^binary
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    const int twos = binary - 53;  // value = mantissa * 2^twos exactly
    // floor(log10(value)), or one less.
    int tens = static_cast<int>(std::floor((binary - 1) * 0.30102999566398120));
    for (int attempt = 0; attempt < 2; ++attempt) {
        // value * 10^scale = mantissa * 5^scale * 2^(twos + scale), between 1E+14 and 1E+15
        // when `tens` is right.
        const int scale = kSignificantDigits - 1 - tens;
        const int shift = -(twos + scale);
        if (scale < 0 || scale > kMostFives || shift <= 0 || shift >= 128) {
            return false;
        }
        const Wide product =
            static_cast<Wide>(mantissa) * kPowersOfFive[static_cast<size_t>(scale)];
        const Wide whole = product >> shift;
        if (whole >= kBeyondFifteenDigits) {
            ++tens;
            continue;
        }
        if (whole < kLowestFifteenDigits) {
            --tens;
            continue;
        }
        const Wide rest = product - (whole << shift);
        const Wide half = static_cast<Wide>(1) << (shift - 1);
        digits = static_cast<uint64_t>(whole);
        if (rest > half || (rest == half && (digits & 1) != 0)) {
            ++digits;
        }
        exponent = tens;
        if (digits == kBeyondFifteenDigits) {  // 999...9.5 rounds up to the next power
            digits = kLowestFifteenDigits;
            ++exponent;
        }
        return true;
    }
    return false;
}

// The value as n / 10^k with k from 1 to 4 and n of at most 15 digits, when it is one:
// the division reads back as the value, so the value is the double nearest to that
// decimal, whose few digits %.15G then writes as they are (as for the shortest digits,
// the value lies within half a unit in its last place of them). Values of at least 1E-4
// only, where %G writes no exponent.
bool FewDecimals(double value, int64_t& scaled, int& decimals) {
    constexpr double kTens[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-4 && magnitude < 1e11) || !std::isnormal(value)) {
        return false;
    }
    for (int k = 1; k <= 4; ++k) {
        const double n = std::nearbyint(value * kTens[k]);
        if (n / kTens[k] == value) {
            scaled = static_cast<int64_t>(n);
            decimals = k;
            return true;
        }
    }
    return false;
}

// n / 10^k written with its point, trailing zeros dropped, from `out` on; the end.
char* WriteDecimals(int64_t scaled, int decimals, char* out) {
    char* p = out;
    if (scaled < 0) {
        *p++ = '-';
        scaled = -scaled;
    }
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, scaled).ptr;
    auto length = static_cast<int>(end - digits);
    if (length <= decimals) {  // 0.0dd
        *p++ = '0';
        *p++ = '.';
        p = std::fill_n(p, decimals - length, '0');
        p = std::copy(digits, end, p);
    } else {
        p = std::copy(digits, end - decimals, p);
        *p++ = '.';
        p = std::copy(end - decimals, end, p);
    }
    while (p[-1] == '0') {
        --p;
    }
    if (p[-1] == '.') {
        --p;
    }
    return p;
}

// %G of 15 significant digits: the exponent form below 1E-4 and from 1E+15 on, trailing
// zeros dropped, and the point with them when no fraction is left; from `out` on, the end.
char* WriteSignificant(bool negative, uint64_t digits, int exponent, char* out) {
    char d[kSignificantDigits];
    for (int i = kSignificantDigits - 1; i >= 0; --i) {
        d[i] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    int used = kSignificantDigits;  // the digits up to the last that is not 0
    while (used > 1 && d[used - 1] == '0') {
        --used;
    }
    char* p = out;
    if (negative) {
        *p++ = '-';
    }
    if (exponent < -4 || exponent >= kSignificantDigits) {
        *p++ = d[0];
        if (used > 1) {
            *p++ = '.';
            p = std::copy(d + 1, d + used, p);
        }
        *p++ = 'E';
        *p++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) {
            *p++ = '0';
        }
        p = std::to_chars(p, p + 4, magnitude).ptr;
    } else if (exponent >= 0) {
        p = std::copy(d, d + exponent + 1, p);
        if (used > exponent + 1) {
            *p++ = '.';
            p = std::copy(d + exponent + 1, d + used, p);
        }
    } else {
        *p++ = '0';
        *p++ = '.';
        p = std::fill_n(p, -exponent - 1, '0');
        p = std::copy(d, d + used, p);
    }
    return p;
}

// The text of the value from `out` on (at least kNumberTextSpace bytes); the end.
char* WriteNumberText(double value, bool& exact, char* out) {
    exact = true;
    if (value == 0.0) {
        *out = '0';  // also for -0
        return out + 1;
    }
    // A whole number below 1E+15 has at most 15 digits: %.15G writes its digits as they
    // are, as does to_chars of the integer, which is faster.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        return std::to_chars(out, out + kNumberTextSpace, static_cast<long long>(value)).ptr;
    }
    int64_t scaled = 0;
    int decimals = 0;
    if (FewDecimals(value, scaled, decimals)) {
        return WriteDecimals(scaled, decimals, out);
    }
    exact = false;
    uint64_t digits = 0;
    int exponent = 0;
    if (FifteenDigits(std::fabs(value), digits, exponent)) {
        return WriteSignificant(value < 0, digits, exponent, out);
    }
    // As %.15G in the C locale: exponent form exactly below 1E-4 and from 1E+15 on (after
    // rounding), trailing zeros dropped, at least two exponent digits, and "." as the
    // decimal point whatever LC_NUMERIC says, since a comma would split the MX field.
    char* const end = std::to_chars(out, out + kNumberTextSpace, value, std::chars_format::general,
                                    kSignificantDigits)
                          .ptr;
    std::replace(out, end, 'e', 'E');
    return end;
}

}  // namespace

bool ReadsBackExactly(double value) {
    int64_t scaled = 0;
    int decimals = 0;
    return value == 0.0 || (std::fabs(value) < 1e15 && value == std::trunc(value)) ||
           FewDecimals(value, scaled, decimals);
}

std::string NumberToText(double value) {
    bool exact = false;
    return NumberToText(value, exact);
}

std::string NumberToText(double value, bool& exact) {
    char text[kNumberTextSpace];
    return std::string(text, WriteNumberText(value, exact, text));
}

void AppendNumberText(double value, std::string& out) {
    char text[kNumberTextSpace];
    bool exact = false;
    out.append(text, WriteNumberText(value, exact, text));
}

}  // namespace lark

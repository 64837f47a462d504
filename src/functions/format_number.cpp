#include "functions/format_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace lark {

namespace {

// A magnitude as decimal digits: 0.d1d2d3... times 10 to the exponent, no trailing zeros;
// zero has no digits.
struct Decimal {
    std::string digits;
    int exponent = 0;
    bool isZero() const { return digits.empty(); }
};

void DropTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    if (d.digits.empty()) {
        d.exponent = 0;
    }
}

// Taken at 15 significant digits, like every number text of the system, so that 1.005
// rounds to 1.01 as written and not as stored.
Decimal ToDecimal(double magnitude) {
    Decimal d;
    if (magnitude == 0.0) {
        return d;
    }
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    size_t i = 0;
    for (; buffer[i] != '\0' && buffer[i] != 'e'; ++i) {
        if (buffer[i] >= '0' && buffer[i] <= '9') {
            d.digits += buffer[i];  // skips the decimal separator, whatever LC_NUMERIC says
        }
    }
    d.exponent = std::atoi(buffer + i + 1) + 1;
    DropTrailingZeros(d);
    return d;
}

// Rounds to `places` digits after the point, halves away from zero.
void RoundToPlaces(Decimal& d, int places) {
    const long keep = static_cast<long>(d.exponent) + places;
    if (keep < 0) {
        d = {};
        return;
    }
    if (keep >= static_cast<long>(d.digits.size())) {
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        long i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i--] = '0';
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[i];
        }
    }
    DropTrailingZeros(d);
}

std::string IntegerDigits(const Decimal& d) {
    if (d.exponent <= 0) {
        return {};
    }
    std::string digits = d.digits.substr(0, d.exponent);
    digits.resize(d.exponent, '0');
    return digits;
}

char FractionDigit(const Decimal& d, int index) {
    const long at = static_cast<long>(d.exponent) + index;
    return at >= 0 && at < static_cast<long>(d.digits.size()) ? d.digits[at] : '0';
}

// A formatted number is a number text like every other: "." and "," whatever LC_NUMERIC
// says, so that it reads back as the same number and a comma never splits an MX field.
constexpr std::string_view kDecimalPoint = ".";
constexpr std::string_view kThousandsSeparator = ",";

// What each piece of a number section does.
enum class Role {
    Literal,
    IntegerDigit,
    Point,
    FractionDigit,
    Comma,
    Percent,
    Exponent,
    ExponentDigit
};

struct Layout {
    std::vector<Role> roles;  // one per piece; the sign after an exponent letter is Comma
    int integerPlaces = 0;
    int fractionPlaces = 0;
    int exponentZeros = 0;
    int scaling = 0;
    int percents = 0;
    bool grouping = false;
    bool exponent = false;
};

bool IsDigitPlaceholder(const PatternPiece& piece) {
    return piece.is('0') || piece.is('#');
}

bool StartsExponent(const PatternSection& s, size_t i) {
    return (s[i].is('E') || s[i].is('e')) && i + 2 < s.size() &&
           (s[i + 1].is('+') || s[i + 1].is('-')) && IsDigitPlaceholder(s[i + 2]);
}

// A comma with a digit placeholder before it groups thousands when another follows it in
// the integer part, and divides by 1000 when none follows; any other comma is literal.
Role CommaRole(const PatternSection& s, size_t i, bool digitBefore, Layout& layout) {
    if (!digitBefore) {
        return Role::Literal;
    }
    for (size_t j = i + 1; j < s.size() && !s[j].is('.') && !StartsExponent(s, j); ++j) {
        if (IsDigitPlaceholder(s[j])) {
            layout.grouping = true;
            return Role::Comma;
        }
    }
    ++layout.scaling;
    return Role::Comma;
}

Layout LayoutOf(const PatternSection& s) {
    enum class Zone { Integer, Fraction, Exponent } zone = Zone::Integer;
    Layout layout;
    for (size_t i = 0; i < s.size(); ++i) {
        Role role = Role::Literal;
        if (s[i].literal) {
            role = Role::Literal;
        } else if (zone != Zone::Exponent && StartsExponent(s, i)) {
            zone = Zone::Exponent;
            layout.exponent = true;
            layout.roles.push_back(Role::Exponent);
            role = Role::Comma;  // the sign is written with the letter
            ++i;
        } else if (IsDigitPlaceholder(s[i])) {
            if (zone == Zone::Integer) {
                role = Role::IntegerDigit;
                ++layout.integerPlaces;
            } else if (zone == Zone::Fraction) {
                role = Role::FractionDigit;
                ++layout.fractionPlaces;
            } else {
                role = Role::ExponentDigit;
                layout.exponentZeros += s[i].is('0') ? 1 : 0;
            }
        } else if (s[i].is('.') && zone == Zone::Integer) {
            zone = Zone::Fraction;
            role = Role::Point;
        } else if (s[i].is(',') && zone == Zone::Integer) {
            role = CommaRole(s, i, layout.integerPlaces > 0, layout);
        } else if (s[i].is('%')) {
            ++layout.percents;
            role = Role::Percent;
        }
        layout.roles.push_back(role);
    }
    return layout;
}

// The integer digits that each integer placeholder shows, left to right: digits fill the
// placeholders from the right, 0 shows a missing digit as zero, # shows nothing, and the
// leftmost placeholder takes every digit that found no place.
std::vector<std::string> SpreadIntegerDigits(const PatternSection& s, const Layout& layout,
                                             const std::string& digits) {
    std::vector<std::string> shown;
    const int places = layout.integerPlaces;
    const int count = static_cast<int>(digits.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (layout.roles[i] != Role::IntegerDigit) {
            continue;
        }
        const int fromRight = places - 1 - static_cast<int>(shown.size());
        std::string text;
        if (shown.empty() && count > places) {
            text = digits.substr(0, count - places);
        }
        if (fromRight < count) {
            text += digits[count - 1 - fromRight];
        } else if (s[i].is('0')) {
            text += '0';
        }
        shown.push_back(text);
    }
    return shown;
}

// Writes the integer digits, with a thousands separator before every third digit from the
// right.
class IntegerWriter {
  public:
    IntegerWriter(size_t total, bool grouping, std::string separator)
        : remaining_(total), grouping_(grouping), separator_(std::move(separator)) {}
    void write(const std::string& digits, std::string& out) {
        for (const char digit : digits) {
            if (grouping_ && written_ > 0 && remaining_ % 3 == 0) {
                out += separator_;
            }
            out += digit;
            ++written_;
            --remaining_;
        }
    }

  private:
    size_t remaining_;
    size_t written_ = 0;
    bool grouping_;
    std::string separator_;
};

// The mantissa of the exponent form has one digit for each integer placeholder (at least
// one); returns the power of ten.
int ToMantissa(Decimal& d, const Layout& layout) {
    if (d.isZero()) {
        return 0;
    }
    const int integerDigits = layout.integerPlaces > 0 ? layout.integerPlaces : 1;
    int power = d.exponent - integerDigits;
    d.exponent = integerDigits;
    RoundToPlaces(d, layout.fractionPlaces);
    if (d.exponent > integerDigits) {  // 9.99 rounded up to 10.0
        d.exponent = integerDigits;
        ++power;
    }
    return power;
}

std::string ExponentText(const PatternSection& s, size_t letter, int power, int zeros) {
    std::string text = s[letter].text;
    if (power < 0) {
        text += '-';
    } else if (s[letter + 1].is('+')) {
        text += '+';
    }
    std::string digits = std::to_string(power < 0 ? -power : power);
    if (static_cast<int>(digits.size()) < zeros) {
        digits.insert(0, zeros - digits.size(), '0');
    }
    return text + digits;
}

}  // namespace

std::optional<NumberRendering> FormatNumberSection(double magnitude,
                                                   const PatternSection& section) {
    const Layout layout = LayoutOf(section);
    double scaled = magnitude * std::pow(100.0, layout.percents) / std::pow(1000.0, layout.scaling);
    if (!std::isfinite(scaled)) {
        return std::nullopt;
    }
    Decimal d = ToDecimal(scaled);
    int power = 0;
    if (layout.exponent) {
        power = ToMantissa(d, layout);
    } else {
        RoundToPlaces(d, layout.fractionPlaces);
    }
    const std::string digits = IntegerDigits(d);
    const std::vector<std::string> spread = SpreadIntegerDigits(section, layout, digits);
    size_t total = layout.integerPlaces == 0 ? digits.size() : 0;
    for (const std::string& part : spread) {
        total += part.size();
    }
    IntegerWriter integer(total, layout.grouping, std::string(kThousandsSeparator));

    NumberRendering result{{}, d.isZero()};
    std::string& out = result.text;
    size_t integerIndex = 0;
    int fractionIndex = 0;
    bool unplacedWritten = layout.integerPlaces > 0;
    for (size_t i = 0; i < section.size(); ++i) {
        const Role role = layout.roles[i];
        // Without integer placeholders the integer digits stand before the point or the
        // exponent.
        if (!unplacedWritten && (role == Role::Point || role == Role::Exponent)) {
            integer.write(digits, out);
            unplacedWritten = true;
        }
        switch (role) {
            case Role::Literal:
                out += section[i].text;
                break;
            case Role::IntegerDigit:
                integer.write(spread[integerIndex++], out);
                break;
            case Role::Point:
                out += kDecimalPoint;
                break;
            case Role::FractionDigit: {
                const char digit = FractionDigit(d, fractionIndex);
                // A # shows a zero only when a significant digit follows it.
                bool significant = section[i].is('0') || digit != '0';
                for (int j = fractionIndex + 1; !significant && j < layout.fractionPlaces; ++j) {
                    significant = FractionDigit(d, j) != '0';
                }
                if (significant) {
                    out += digit;
                }
                ++fractionIndex;
                break;
            }
            case Role::Comma:
                break;
            case Role::Percent:
                out += '%';
                break;
            case Role::Exponent:
                out += ExponentText(section, i, power, layout.exponentZeros);
                break;
            case Role::ExponentDigit:
                break;  // written with the letter
        }
    }
    return result;
}

}  // namespace lark

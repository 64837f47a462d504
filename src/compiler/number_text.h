#pragma once
// The two conversions between texts and numbers. Numbers live only inside one arithmetic
// step; everything else is text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lark {

// The number written at the start of the text (leading blanks skipped; digits, an optional
// sign, the decimal separator ("." or LC_NUMERIC's) and an optional exponent "E" with
// optional sign and digits).
// A text that does not start with a number, and the empty text, give 0.
double TextToNumber(std::string_view text);
// The same, and whether the reading depended on LC_NUMERIC's decimal separator (another
// locale could read the text otherwise).
double TextToNumber(std::string_view text, bool& byLocale);

// At most 15 significant digits, trailing zeros and a trailing decimal separator dropped,
// "-" for negative values; exponent form (1E+15, 1E-05) when |value| >= 1E+15 or
// 0 < |value| < 0.0001. The decimal separator is "." whatever the locale: a comma would
// split the MX field.
std::string NumberToText(double value);
// The same, and whether TextToNumber of the text gives exactly the value (+0 for a zero).
std::string NumberToText(double value, bool& exact);

// The number of a text that is read again and again (the value of a variable, a number
// written in an expression), kept after its first reading unless that reading depended on
// the locale. Whoever changes the text forgets it.
class RememberedNumber {
  public:
    double of(std::string_view text) const;
    void forget() { state_ = State::Unknown; }

  private:
    enum class State : uint8_t { Unknown, Known };
    mutable double value_ = 0.0;
    mutable State state_ = State::Unknown;
};

// The number when the whole text is one number in the sense of TextToNumber (no blanks
// around it), else nothing.
std::optional<double> WholeTextToNumber(std::string_view text);

// True when the text starts with a number in the sense of TextToNumber.
bool StartsWithNumber(std::string_view text);

}  // namespace lark

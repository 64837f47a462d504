/*
 * Checks the two conversions between numbers and their texts, which have to agree because the
 * evaluator passes values on as text. Small tables fix the wanted forms; then large sets of
 * generated values and texts are compared with slower references built on to_chars, from_chars and
 * strtod. The generators use fixed seeds, so a failure comes back on the next run. Comparisons are
 * mostly made on the bits of a double, where even the sign of a zero counts. The references expect
 * the C locale, which the last test changes and sets back.
 */
#include "compiler/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace lark {
namespace {

struct ToTextCase {
    double value;
    const char* text;
};

void PrintTo(const ToTextCase& k, std::ostream* os) {
    *os << k.text;
}

class NumberToTextCases : public ::testing::TestWithParam<ToTextCase> {};

TEST_P(NumberToTextCases, FormatsWithFifteenDigits) {
    EXPECT_EQ(NumberToText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberToTextCases,
    ::testing::Values(ToTextCase{3.5, "3.5"}, ToTextCase{1.0 / 3, "0.333333333333333"},
                      ToTextCase{std::sqrt(2.0), "1.4142135623731"}, ToTextCase{100, "100"},
                      ToTextCase{-2.5, "-2.5"}, ToTextCase{-0.0, "0"}, ToTextCase{0, "0"},
                      ToTextCase{1e15, "1E+15"}, ToTextCase{-1e15, "-1E+15"},
                      ToTextCase{123456789012345.0, "123456789012345"},
                      ToTextCase{1234567890123456.0, "1.23456789012346E+15"},
                      ToTextCase{999999999999999.9, "1E+15"}, ToTextCase{1e-5, "1E-05"},
                      ToTextCase{0.0001, "0.0001"}, ToTextCase{0.00012345, "0.00012345"},
                      ToTextCase{2.5e-300, "2.5E-300"}));

// A text without a number reads as 0, just as "0" does; isNumber is what tells them apart.
struct ToNumberCase {
    const char* text;
    double value;
    bool isNumber;
};

void PrintTo(const ToNumberCase& k, std::ostream* os) {
    *os << '"' << k.text << '"';
}

class TextToNumberCases : public ::testing::TestWithParam<ToNumberCase> {};

TEST_P(TextToNumberCases, ReadsTheNumberAtTheStart) {
    EXPECT_DOUBLE_EQ(TextToNumber(GetParam().text), GetParam().value);
    EXPECT_EQ(StartsWithNumber(GetParam().text), GetParam().isNumber);
}

// Reading stops at the first character that cannot continue the number. An exponent without digits
// is left out, so 2e and 2E- give 2. A point needs a digit on at least one side: 5. and .5 are
// numbers, a lone point is not. In this locale the comma ends the number, so 1,5 gives 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToNumberCases,
    ::testing::Values(ToNumberCase{"3.5", 3.5, true}, ToNumberCase{"  -2e3x", -2000, true},
                      ToNumberCase{"1E+2", 100, true}, ToNumberCase{"+7", 7, true},
                      ToNumberCase{".5", 0.5, true}, ToNumberCase{"5.", 5, true},
                      ToNumberCase{"2e", 2, true}, ToNumberCase{"2E-", 2, true},
                      ToNumberCase{"1,5", 1, true}, ToNumberCase{"12abc", 12, true},
                      ToNumberCase{"abc", 0, false}, ToNumberCase{"", 0, false},
                      ToNumberCase{"-", 0, false}, ToNumberCase{".", 0, false},
                      ToNumberCase{"x12", 0, false},
                      ToNumberCase{"1.4142135623731", 1.4142135623731, true}));

// The infinity is kept rather than cut to the largest double, so the caller can notice an
// overflow; a number too small for a double simply becomes 0.
TEST(TextToNumber, AnOverlongNumberIsInfinite) {
    EXPECT_TRUE(std::isinf(TextToNumber("1E400")));
    EXPECT_EQ(TextToNumber("1E-400"), 0.0);
}

// NumberToText as it was written before its shortcuts: %.15G of to_chars, "E" for "e".
std::string ReferenceNumberToText(double value) {
    // Negative zero compares equal to 0.0, so it is caught here too; to_chars would write it as
    // "-0".
    if (value == 0.0) {
        return "0";
    }
    // The longest text has a sign, fifteen digits, a point and a three-digit exponent with its
    // letter and sign, 22 characters, so to_chars cannot run out of room and its error code is not
    // looked at.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        c = c == 'e' ? 'E' : c;
    }
    return text;
}

// Values of every kind: random bits, short decimals and what arithmetic makes of them,
// and the neighbours of the powers of ten where the written form changes.
std::vector<double> ManyValues() {
    std::vector<double> values{0.1 + 0.2,
                               std::pow(2, 0.5) * std::pow(2, 0.5),
                               1.0 / 3,
                               2.0 / 3,
                               1e15,
                               1e-4,
                               1e-5,
                               0.0001,
                               123456789012345.6,
                               999999999999999.4,
                               999999999999999.6,
                               5e-324,
                               2.2250738585072014e-308,
                               1.7976931348623157e308,
                               4.35,
                               0.145,
                               1.0000000000000002};
    // Below about 1E-308 the powers lose precision as subnormal numbers. The factor
    // 9.999999999999995 lies about halfway between two fifteen-digit numbers, where rounding may
    // carry into the next power of ten. At p = 308 that product overflows, so the list also
    // contains an infinity.
    for (int p = -320; p <= 308; ++p) {
        const double power = std::pow(10.0, p);
        for (double v : {power, std::nextafter(power, 0.0), std::nextafter(power, HUGE_VAL),
                         power * 9.999999999999995, power * 1.5, power * 0.5}) {
            values.push_back(v);
        }
    }
    std::mt19937_64 random(99);
    for (int i = 0; i < 100000; ++i) {
        const double bits = std::bit_cast<double>(random());
        // Random bits can also form a NaN or an infinity, which are left out here.
        if (std::isfinite(bits)) {
            values.push_back(bits);
        }
        const double n = static_cast<double>(random() % 2000000) - 1000000.0;
        // The divisor runs from 1 to 1000, so it is never 0.
        const double d = static_cast<double>(1 + random() % 1000);
        values.push_back(n / d);
        values.push_back(n / 1000.0);
        values.push_back(n * 0.1 + 0.2);
        values.push_back(std::sqrt(std::fabs(n)) * d);
        values.push_back(n * 1e-9);
        values.push_back(n * 1e12 / d);
    }
    // The count is taken before the loop because the vector grows inside it; testing against
    // values.size() would never end. Indexes stay valid when it reallocates, iterators would not.
    const size_t count = values.size();
    for (size_t i = 0; i < count; ++i) {
        values.push_back(-values[i]);
    }
    return values;
}

TEST(NumberToText, WritesEveryValueAsPercentFifteenGDoes) {
    for (const double value : ManyValues()) {
        // ASSERT stops at the first difference, since one mistake could otherwise print a failure
        // for a large part of more than a million values. The bits are printed because two
        // neighbouring doubles can look alike in decimal.
        ASSERT_EQ(NumberToText(value), ReferenceNumberToText(value))
            << std::bit_cast<uint64_t>(value);
    }
}

// The arithmetic passes a result on as a number instead of reading its text again only
// where the text reads back as exactly that number.
TEST(NumberToText, SaysWhenTheTextReadsBackExactly) {
    for (const double value : ManyValues()) {
        bool exact = false;
        const std::string text = NumberToText(value, exact);
        // ReadsBackExactly answers without giving a text and must agree with the flag set by
        // NumberToText. For example, 0.1 + 0.2 is written 0.3, which reads back as a different
        // double, so the flag must be false there.
        ASSERT_EQ(ReadsBackExactly(value), exact) << text;
        if (exact) {
            // Negative zero is written "0" and so reads back as plain zero, which is why the
            // expected bits are those of 0.0 in that case.
            ASSERT_EQ(std::bit_cast<uint64_t>(TextToNumber(text)),
                      std::bit_cast<uint64_t>(value == 0.0 ? 0.0 : value))
                << text;
        }
    }
}

// What from_chars reads from a number text, the reading TextToNumber must match.
double FromChars(const std::string& text) {
    // from_chars does not take a leading plus, so it is skipped. For a number out of range it
    // leaves value at 0, whereas TextToNumber gives infinity for 1E400; texts compared through
    // this function therefore have to stay within the range of a double.
    const size_t skip = text[0] == '+' ? 1 : 0;
    double value = 0.0;
    std::from_chars(text.data() + skip, text.data() + text.size(), value);
    return value;
}

// Number texts of every shape: a sign, up to 20 digits with the point anywhere (or none),
// leading and trailing zeros, an exponent now and then.
std::string RandomNumberText(std::mt19937_64& random) {
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::string text = below(4) == 0 ? "-" : below(8) == 0 ? "+" : "";
    const int digits = 1 + below(20);
    // The range is -1 to digits, and digits itself is never reached by the loop, so it also means
    // no point. With three digits, 0 gives a form like .123 and 2 gives 12.3. A point at the very
    // end does not arise here; the fixed list of the test below has 5. and 5.E3 for that.
    const int point = below(digits + 2) - 1;  // -1: no point
    for (int i = 0; i < digits; ++i) {
        if (i == point) {
            text += '.';
        }
        // Zeros are made more frequent than the other digits, to get runs of them at either end.
        text += static_cast<char>('0' + (below(5) == 0 ? 0 : below(10)));
    }
    if (below(3) == 0) {
        text += below(2) == 0 ? "E" : "e";
        text += below(3) == 0 ? "-" : below(2) == 0 ? "+" : "";
        // With at most twenty digits and an exponent up to 39 the number stays well inside the
        // range that FromChars needs.
        text += std::to_string(below(40));
    }
    return text;
}

// 9007199254740993 is 2^53 + 1, the first whole number that a double cannot hold, and 1E22 is the
// last power of ten it holds exactly, so the pairs around them show whether rounding is right.
// Comparing bits also checks that -0 keeps its sign when read, although it is never written that
// way.
TEST(TextToNumber, ReadsEveryNumberTextExactlyAsFromCharsDoes) {
    std::vector<std::string> texts{"0.1",
                                   "0.2",
                                   "0.3",
                                   "9007199254740992",
                                   "9007199254740993",
                                   "1E22",
                                   "1E23",
                                   "1E-22",
                                   "1E-23",
                                   "123456789012345678",
                                   "-0",
                                   "-0.0",
                                   "-0E5",
                                   "0E400",
                                   "4.35",
                                   "5.",
                                   ".5",
                                   "-.5",
                                   "5.E3",
                                   "1.4142135623731",
                                   "2.00000000000001",
                                   "0.333333333333333",
                                   "1.7976931348623157E308",
                                   "4.9E-324",
                                   "0.0001",
                                   "1E-05",
                                   "1E+15",
                                   "999999999999999.9",
                                   "0000000000000000000012.5",
                                   "12.50000000000000000000",
                                   "8.589973e9"};
    std::mt19937_64 random(1234);
    for (int i = 0; i < 200000; ++i) {
        texts.push_back(RandomNumberText(random));
    }
    for (const std::string& text : texts) {
        EXPECT_EQ(std::bit_cast<uint64_t>(TextToNumber(text)),
                  std::bit_cast<uint64_t>(FromChars(text)))
            << text;
    }
}

// Any text at all: blanks, signs, points, exponents, commas and letters in every order
// read as strtod reads them in the C locale (which skips the same blanks, takes the same
// forms and, like the reading of texts, ignores whatever follows the number).
TEST(TextToNumber, ReadsTheStartOfAnyTextAsStrtodDoes) {
    // The letters leave out x, i and n, so strtod's hexadecimal, infinity and NaN forms cannot
    // come up; adding them would compare forms that FromChars and the tables do not cover.
    const std::string_view alphabet = " \t+-.eE0123456789,a";
    std::mt19937_64 random(5);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        const size_t length = random() % 14;
        for (size_t k = 0; k < length; ++k) {
            text += alphabet[random() % alphabet.size()];
        }
        // A text that holds no number is 0; some C libraries give -0 for a lone "-".
        char* end = nullptr;
        const double parsed = std::strtod(text.c_str(), &end);
        const double expected = end == text.c_str() ? 0.0 : parsed;
        EXPECT_EQ(std::bit_cast<uint64_t>(TextToNumber(text)), std::bit_cast<uint64_t>(expected))
            << '"' << text << '"';
    }
}

// setlocale returns null for a locale that is not installed, so several spellings are tried and
// the first that works stays active. In such a locale the comma is read as a decimal separator
// beside the point, whereas in the C locale it ends the number.
TEST(NumberText, NumbersAreWrittenWithAPointAndReadWithEitherSeparator) {
    const char* comma = nullptr;
    for (const char* name : {"hu_HU.UTF-8", "hu_HU.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            comma = name;
            break;
        }
    }
    if (comma == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    const std::string text = NumberToText(3.5);
    const double value = TextToNumber("2,25");
    const double dotted = TextToNumber("2.25");
    // The locale belongs to the whole process, so it is set back before the checks; later tests
    // and strtod rely on the C locale.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(text, "3.5");  // a comma would split the MX field
    EXPECT_DOUBLE_EQ(value, 2.25);
    EXPECT_DOUBLE_EQ(dotted, 2.25);  // as sources are written
}

}  // namespace
}  // namespace lark

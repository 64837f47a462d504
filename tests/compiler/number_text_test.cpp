#include "compiler/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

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

TEST(TextToNumber, AnOverlongNumberIsInfinite) {
    EXPECT_TRUE(std::isinf(TextToNumber("1E400")));
    EXPECT_EQ(TextToNumber("1E-400"), 0.0);
}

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
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(text, "3.5");  // a comma would split the MX field
    EXPECT_DOUBLE_EQ(value, 2.25);
    EXPECT_DOUBLE_EQ(dotted, 2.25);  // as sources are written
}

}  // namespace
}  // namespace lark

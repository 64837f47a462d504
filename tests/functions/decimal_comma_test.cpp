// Under a locale whose decimal separator is a comma, number texts are still written with a
// point (a comma would split an MX field) and read with either separator.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "compiler/number_text.h"
#include "functions/function_arguments.h"
#include "functions/function_cases.h"

namespace lark {
namespace {

// Switches LC_NUMERIC to a decimal-comma locale for the test's lifetime.
class DecimalCommaLocale : public ::testing::Test {
  protected:
    // The same locale may be known under either spelling, so both are tried. If neither is
    // installed the test is skipped rather than failed.
    void SetUp() override {
        for (const char* name : {"hu_HU.UTF-8", "hu_HU.utf8"}) {
            if (std::setlocale(LC_NUMERIC, name) != nullptr) {
                return;
            }
        }
        GTEST_SKIP() << "hu_HU.UTF-8 is not installed (scripts/setup-debian.sh makes it)";
    }
    // The locale belongs to the whole process, so it must be set back or later tests would read
    // and write numbers with a comma.
    void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }
};

TEST_F(DecimalCommaLocale, TheLocaleReallyHasADecimalComma) {
    // Guards the tests below, which would show nothing if the locale used a point.
    EXPECT_EQ(std::string(std::localeconv()->decimal_point), ",");
}

TEST_F(DecimalCommaLocale, ArithmeticWritesAPoint) {
    // The comma in 2,5*2 is read as a decimal separator, giving 5. In the last case the product is
    // worked out before & joins it to x.
    test::ExpectValues({{"7/2", "3.5"},
                        {"1/3", "0.333333333333333"},
                        {"2,5*2", "5"},
                        {"2.5*2", "5"},
                        {"1/1E6", "1E-06"},
                        {"x & 0.5*3", "x1.5"}});
}

TEST_F(DecimalCommaLocale, FormatReadsEitherSeparatorAndWritesPointAndComma) {
    // The text "3,5" is in quotes because a bare comma would separate two arguments. In the
    // pattern #,##0.00 the comma groups thousands and the point marks the decimals, whatever the
    // locale says.
    test::ExpectValues({{"format(3.5,\"0.00\")", "3.50"},
                        {"format(7/2,\"0.00\")", "3.50"},
                        {"format(\"3,5\",\"0.00\")", "3.50"},
                        {"format(1234.5, \"#,##0.00\")", "1,234.50"},
                        {"format(0.25, \"0%\")", "25%"}});
}

TEST_F(DecimalCommaLocale, NumberTextsReadBack) {
    EXPECT_EQ(NumberToText(-1234.75), "-1234.75");
    EXPECT_DOUBLE_EQ(TextToNumber("2,25"), 2.25);
    EXPECT_DOUBLE_EQ(TextToNumber("2.25"), 2.25);
    // ReadNumberText allows blanks around the number but gives no value if anything else is left
    // over, such as a second point or a letter.
    EXPECT_EQ(ReadNumberText(" 2,25 "), 2.25);
    EXPECT_EQ(ReadNumberText("2.25"), 2.25);
    EXPECT_FALSE(ReadNumberText("2.2.5"));
    EXPECT_FALSE(ReadNumberText("2,25x"));
}

// Uses no fixture, so it runs in the C locale, where only the point is accepted. A second sign or
// an exponent without digits is refused, while a point with nothing after it is allowed.
TEST(NumberTextsInTheCLocale, ACommaIsNoDecimalSeparatorThere) {
    EXPECT_FALSE(ReadNumberText("2,25"));
    EXPECT_EQ(ReadNumberText("+2.5E1"), 25.0);
    EXPECT_FALSE(ReadNumberText("+-2"));
    EXPECT_FALSE(ReadNumberText("2e"));
    EXPECT_EQ(ReadNumberText("5."), 5.0);
}

}  // namespace
}  // namespace lark

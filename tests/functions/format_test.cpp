/*
 * Runs FormatValue over tables of value, pattern and expected text for numbers, plain texts and
 * dates. The value is always handed over as text, so the rows also pin down when it is read as a
 * number, as a date or left alone. ExpectFormats takes the rows that must succeed, while the rows
 * that must fail are looped over separately and look for an empty optional. One test goes below
 * FormatValue to SplitPattern and FormatDateSection, and the last goes above it, through the
 * expression evaluator, where a failed format stops the run.
 */
#include "functions/format_function.h"

#include <gtest/gtest.h>

#include "function_cases.h"
#include "functions/date_pattern.h"

namespace lark {
namespace {

// In the rows that must fail, expected is left empty and is not read.
struct FormatCase {
    const char* value;
    const char* pattern;
    const char* expected;
};

// FormatValue receives this as a function and FormatDateSection receives its result. The day names
// must start with Sunday: 45366 is a Friday and takes index 5.
DateStyle EnglishStyle() {
    DateStyle style;
    style.months = {"January", "February", "March",     "April",   "May",      "June",
                    "July",    "August",   "September", "October", "November", "December"};
    style.monthsShort = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    style.days = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    style.daysShort = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return style;  // short formats yyyy-mm-dd and hh:nn:ss
}

void ExpectFormats(std::initializer_list<FormatCase> cases) {
    for (const FormatCase& k : cases) {
        const std::optional<std::string> text = FormatValue(k.value, k.pattern, EnglishStyle);
        // A missing text ends the table here, because reading an empty optional is undefined. A
        // merely different text lets the following rows run.
        ASSERT_TRUE(text.has_value()) << k.value << " with " << k.pattern;
        EXPECT_EQ(*text, k.expected) << k.value << " with " << k.pattern;
    }
}

// The second section serves negative numbers and writes its own minus, so -3.14159 gets one sign,
// not two; zero takes the first section. Digits before the point that exceed the placeholders are
// kept: 1234 with 000 stays 1234.
TEST(FormatNumber, ThePatternsTheProgramReliesOn) {
    ExpectFormats({{"3.14159", "+0.0000;-0.0000", "+3.1416"},
                   {"-3.14159", "+0.0000;-0.0000", "-3.1416"},
                   {"0", "+0.0000;-0.0000", "+0.0000"},
                   {"12.5", "######0.0000", "12.5000"},
                   {"0.5", "######0.0000", "0.5000"},
                   {"-1234.56789", "######0.0000", "-1234.5679"},
                   {"42", "0000000", "0000042"},
                   {"7", "000", "007"},
                   {"1234", "000", "1234"},
                   {"2.5", "0.000", "2.500"},
                   {"1.23456789", "0.00000", "1.23457"}});
}

// The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
// 1.00. Going through fifteen significant digits restores 1.005 first, which then rounds to 1.01.
TEST(FormatNumber, RoundsHalvesAwayFromZeroAtFifteenDigits) {
    ExpectFormats({{"2.5", "0", "3"},
                   {"-2.5", "0", "-3"},
                   {"1.005", "0.00", "1.01"},
                   {"0.125", "0.00", "0.13"},
                   {"9.999", "0.00", "10.00"},
                   {"0.04", "0.0", "0.0"},
                   {"-0.001", "0.00", "0.00"},  // no minus before a shown zero
                   {"1E+20", "0", "100000000000000000000"},
                   {"1E-20", "0.00", "0.00"}});
}

// Digits fill the placeholders from the right and the surplus goes in front of the first one, so
// 123456 with ##-## puts 56 after the dash and 1234 before it. The decimal point is written even
// when no digit follows, as in "1.".
TEST(FormatNumber, PlaceholdersSeparatorsAndPercent) {
    ExpectFormats({{"1234567.891", "#,##0.00", "1,234,567.89"},
                   {"123", "#,##0", "123"},
                   {"5", "0,000", "0,005"},
                   {"1234567", "#,##0,", "1,235"},  // a comma at the end divides by 1000
                   {"1234567", "0,,", "1"},
                   {"0", "#", ""},
                   {"0.5", "#.00", ".50"},
                   {"12.5", ".00", "12.50"},
                   {"1.5", "0.##", "1.5"},
                   {"1", "0.##", "1."},
                   {"1.2", "0.0#", "1.2"},
                   {"1.25", "0.0#", "1.25"},
                   {"0.256", "0.0%", "25.6%"},
                   {"1234", "000-0", "123-4"},
                   {"123456", "##-##", "1234-56"}});
}

// The placeholders before the point set the size of the mantissa: 00.0E+0 writes 12345 as 12.3E+3.
// Rounding can carry into a new digit, so 99999 must become 1.00E+05 and not 10.00E+04. E+ shows a
// plus sign, e- shows a minus only.
TEST(FormatNumber, Exponents) {
    ExpectFormats({{"12345", "0.00E+00", "1.23E+04"},
                   {"0.00012345", "0.00E+00", "1.23E-04"},
                   {"12345", "0.0e-0", "1.2e4"},
                   {"0.00012345", "0.0e-0", "1.2e-4"},
                   {"99999", "0.00E+00", "1.00E+05"},
                   {"0", "0.00E+00", "0.00E+00"},
                   {"12345", "00.0E+0", "12.3E+3"},
                   {"-12345", "0.0E+00", "-1.2E+04"}});
}

// With one section the minus goes before the whole result, literals included: -(5). A section of
// its own for negatives drops that minus. An empty second or third section falls back to the
// first, and a semicolon inside quotes does not split.
TEST(FormatNumber, LiteralsAndSections) {
    ExpectFormats({{"5", "0 \"m\"", "5 m"},
                   {"5", "0\\%", "5%"},
                   {"5", "0 \"0.0#;\"", "5 0.0#;"},
                   {"5", "$0.00", "$5.00"},
                   {"5", "0 km", "5 km"},
                   {"-5", "(0)", "-(5)"},
                   {"-5", "0;(0)", "(5)"},
                   {"0", "0;(0)", "0"},
                   {"0", "0;(0);\"zero\"", "zero"},
                   {"0", "0;(0);", "0"},
                   {"-5", "0;;zero", "-5"},
                   {"5", ";0", "5"},
                   {"-5", "0;\"minus\"", "minus"}});
}

// An @ without a character gives a space and an & gives nothing; filling runs from the right
// unless ! turns it round. A pattern with @ treats even 12 as text. Case changes reach single-byte
// letters above ASCII, such as C1 and E1.
TEST(FormatValue, TextsKeepTheirFormUnlessThePatternHasTextPlaceholders) {
    ExpectFormats({{"3.50", "", "3.50"},
                   {"abc", "", "abc"},
                   {"abc", "0.00", "abc"},
                   {"12abc", "0.00", "12abc"},
                   {"", "0.00", ""},
                   {"abc", "@@@@@", "  abc"},
                   {"abc", "!@@@@@", "abc  "},
                   {"abc", "&&&&&", "abc"},
                   {"abcdef", "@@@", "abcdef"},
                   {"abcdef", "!@@@", "abcdef"},
                   {"abc", ">@@@", "ABC"},
                   {"\xC1rV\xCDZ", "<&", "\xE1rv\xEDz"},
                   {"\xE1rv\xEDz", ">&", "\xC1RV\xCDZ"},
                   {"12", "(@@@)", "( 12)"},
                   {"ab", "@-@", "a-b"},
                   {"abc", "\"x\"@", "xabc"},
                   {"", "@;\"none\"", "none"}});
}

// The whole part counts days from 1899-12-30 and the fraction is a time that runs forward even for
// negative values: -1.25 is one day back, then 06:00. Day 60 is 28 February because 1900 had no
// leap day. For 45366, y is 31+29+15 = 75.
TEST(FormatDate, NumbersAreDaysSinceTheEndOf1899) {
    ExpectFormats({{"0", "yyyy-mm-dd", "1899-12-30"},
                   {"1", "d.m.yy", "31.12.99"},
                   {"60", "yyyy-mm-dd", "1900-02-28"},
                   {"45366.5", "yyyy-mm-dd hh:nn:ss", "2024-03-15 12:00:00"},
                   {"-1.25", "yyyy-mm-dd hh:nn", "1899-12-29 06:00"},
                   {"45366", "dddd, d mmmm yyyy", "Friday, 15 March 2024"},
                   {"45366", "ddd mmm", "Fri Mar"},
                   {"45366", "y w q", "75 6 1"},
                   {"45366", "YYYY-MM-DD", "2024-03-15"},
                   {"45366", "yyyy \"d\" \\m", "2024 d m"},
                   {"-1", "yyyy;\"before\"", "before"}});
}

// In yy.mm.dd. hh:mm the first mm is the month and the second, after hh, the minutes. The value
// for m:ss is one minute cut off after its last digit, so truncating the seconds would show 0:59.
TEST(FormatDate, MinutesFollowAnHourOrPrecedeSeconds) {
    ExpectFormats({{"0.5", "hh:mm", "12:00"},
                   {"39899.5868055556", "yy.mm.dd. hh:mm", "09.03.27. 14:05"},
                   {"0.000694444444444444", "m:ss", "1:00"},
                   {"45366", "mm", "03"},
                   {"2.5", "h AM/PM", "12 PM"},
                   {"2.25", "hh:nn am/pm", "06:00 am"},
                   {"2.75", "h a/p", "6 p"},
                   {"2", "h A/P", "12 A"}});
}

// A time without a date is enough. A text that does not parse comes back unchanged, which counts
// as success.
TEST(FormatDate, TextsInTheShortFormatsAreDates) {
    ExpectFormats({{"2024-03-15", "dd.mm.yyyy", "15.03.2024"},
                   {"2024-03-15 14:05:09", "yy.mm.dd. hh:mm", "24.03.15. 14:05"},
                   {"14:05:09", "h:nn AM/PM", "2:05 PM"},
                   {"2024-02-30", "dd", "2024-02-30"},  // no such day: a text
                   {"hello", "yyyy", "hello"}});
}

TEST(FormatDate, TheDateOfTheEarthworkSheet) {
    const auto sections = SplitPattern("yy.mm.dd. hh:mm");
    // The front section is read next, so a pattern that failed to split must end the test here.
    ASSERT_TRUE(sections);
    EXPECT_EQ(FormatDateSection({2009, 3, 27, 14, 5, 0}, sections->front(), EnglishStyle()),
              "09.03.27. 14:05");
}

// The first three patterns have an open quote, a backslash with nothing after it, and a fourth
// section. 1e999 overflows a double, and the two day numbers land past the year 9999 and before
// the year 1.
TEST(FormatValue, PatternsAndValuesItCannotWriteFail) {
    for (const FormatCase& k :
         {FormatCase{"5", "0 \"m", ""}, FormatCase{"5", "0\\", ""}, FormatCase{"5", "0;0;0;0", ""},
          FormatCase{"1e999", "0", ""}, FormatCase{"3000000", "yyyy", ""},
          FormatCase{"-700000", "yyyy", ""}}) {
        EXPECT_FALSE(FormatValue(k.value, k.pattern, EnglishStyle)) << k.value << " " << k.pattern;
    }
}

// Arguments are evaluated before formatting: 2/3 arrives as a number and the unset name abc as its
// own text. The failure message therefore shows the evaluated arguments, without quotes, and the
// function name in lower case.
TEST(FormatFunction, IsCalledFromExpressions) {
    test::ExpectValues({{"format(1234.5, \"#,##0.00\")", "1,234.50"},
                        {"format(2/3, \"0.000\")", "0.667"},
                        {"format(abc, \">@\")", "ABC"},
                        {"format(45366, \"mmmm\")", "March"}});
    test::ExpectFailures(test::kCannotWork, {{"format(5, \"0;0;0;0\")", "format(5,0;0;0;0)"},
                                             {"FORMAT(5, \"\\\")", "format(5,\\)"}});
}

}  // namespace
}  // namespace lark

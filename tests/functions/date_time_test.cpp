/*
 * Checks dates from the serial number up to the functions date() and time(). DateFromSerial and
 * SerialFromDate are compared in both directions, ParseDateSection reads texts back by a pattern,
 * and the last tests evaluate whole expressions. A clock with a fixed time makes those results
 * repeatable, except in the test that reads the system clock.
 */
#include <gtest/gtest.h>

#include "function_cases.h"
#include "functions/clock.h"
#include "functions/date_pattern.h"
#include "functions/date_serial.h"

namespace lark {
namespace {

class FixedClock : public Clock {
  public:
    explicit FixedClock(LocalDateTime at) : at_(at) {}
    LocalDateTime now() const override { return at_; }

  private:
    LocalDateTime at_;
};

TEST(DateSerial, CountsDaysFromTheEndOf1899AndBack) {
    struct Case {
        double serial;
        LocalDateTime date;
    };
    // The whole part counts days from 30 December 1899 and the fraction is the time of day,
    // counted forward even for negative numbers: -1.25 is the day before, at 6:00. 1900 is no leap
    // year, so 60 is 28 February and 61 is 1 March.
    for (const Case& k :
         {Case{0, {1899, 12, 30, 0, 0, 0}}, Case{2, {1900, 1, 1, 0, 0, 0}},
          Case{60, {1900, 2, 28, 0, 0, 0}}, Case{61, {1900, 3, 1, 0, 0, 0}},
          Case{45366.5, {2024, 3, 15, 12, 0, 0}}, Case{-1.25, {1899, 12, 29, 6, 0, 0}},
          Case{2958465, {9999, 12, 31, 0, 0, 0}}, Case{-657434, {100, 1, 1, 0, 0, 0}}}) {
        EXPECT_EQ(DateFromSerial(k.serial), k.date) << k.serial;
        EXPECT_DOUBLE_EQ(SerialFromDate(k.date), k.serial) << k.serial;
    }
    // The time rounds to the second, up into the next day.
    EXPECT_EQ(DateFromSerial(0.999999999), (LocalDateTime{1899, 12, 31, 0, 0, 0}));
    // The first two values lie one day beyond the last and the first valid date, 31 December 9999
    // and 1 January 100.
    for (double outside : {2958466.0, -657435.0, 1e300}) {
        EXPECT_FALSE(DateFromSerial(outside)) << outside;
    }
}

TEST(DatePattern, ReadsTextsOfNumericFieldsBack) {
    struct Case {
        const char* text;
        const char* pattern;
        std::optional<LocalDateTime> date;
    };
    const std::optional<LocalDateTime> none;
    // A two-digit year gets its century: 24 becomes 2024 and 95 becomes 1995. A text with only a
    // time falls on 30 December 1899, day 0. After hours, mm means minutes, as nn does; 12:00 am
    // is midnight, and 13 with PM is refused.
    for (const Case& k : {
             Case{"15/3/24", "d/m/yy", LocalDateTime{2024, 3, 15, 0, 0, 0}},
             Case{"15/3/95", "dd/mm/yy", LocalDateTime{1995, 3, 15, 0, 0, 0}},
             Case{"3:05 PM", "h:nn AM/PM", LocalDateTime{1899, 12, 30, 15, 5, 0}},
             Case{"12:00 am", "hh:nn AM/PM", LocalDateTime{1899, 12, 30, 0, 0, 0}},
             Case{"2024.03.15. 14:05", "yyyy.mm.dd. hh:mm", LocalDateTime{2024, 3, 15, 14, 5, 0}},
             Case{"29/2/23", "d/m/yy", none},   // not a leap year
             Case{"15/3/24x", "d/m/yy", none},  // left over
             Case{"13:00 PM", "h:nn AM/PM", none},
             Case{"15 Mar", "d mmm", none},  // names are not read back
         }) {
        // None of these patterns needs more than its first section.
        const auto sections = SplitPattern(k.pattern);
        ASSERT_TRUE(sections);
        EXPECT_EQ(ParseDateSection(k.text, sections->front()), k.date) << k.text;
    }
}

TEST(DateAndTime, WriteTheClockInTheShortFormatsOfTheLanguage) {
    const FixedClock clock({2024, 3, 15, 14, 5, 9});
    test::ExpectValues({{"date()", "2024-03-15"},
                        {"TIME()", "14:05:09"},
                        {"format(date(), \"dd.mm.yyyy\")", "15.03.2024"},
                        {"format(date() & \" \" & time(), \"yy.mm.dd. hh:mm\")", "24.03.15. 14:05"},
                        {"format(time(), \"h:nn AM/PM\")", "2:05 PM"}},
                       &clock);

    test::CompilerFixture fx;
    // The compiler keeps only a pointer to the clock, so the clock has to live as long as the
    // compiler uses it.
    fx.compiler->clock = &clock;
    // Replacing the texts of the session changes both the short date format and the names of days
    // and months.
    fx.session.texts = LanguageTexts(std::string(LARKSPIRE_DATA_DIR) + "/Hungarian.lng");
    EXPECT_EQ(Evaluate(*fx.compiler, "date()"), "2024.03.15.");
    EXPECT_EQ(Evaluate(*fx.compiler, "format(date(), \"dddd, mmmm d.\")"),
              "p\xE9ntek, m\xE1rcius 15.");
}

TEST(DateAndTime, WithoutAClockOfItsOwnACompileReadsTheSystemClock) {
    test::CompilerFixture fx;
    const std::string year = Evaluate(*fx.compiler, "format(date(), \"yyyy\")");
    // Only a lower bound can be checked against a running clock. std::stoi throws if the result is
    // no number.
    EXPECT_GE(std::stoi(year), 2024) << year;
}

}  // namespace
}  // namespace lark

/*
 * Converts between date serials and calendar dates by way of a third count, days since 1 January
 * 1970. DateFromSerial splits a number into day and time and lets CivilFromDays find the date;
 * SerialFromDate goes the other way through DaysFromCivil, which Weekday and DayOfYear also use.
 * SerialFromDate, Weekday, DayOfYear and DaysInMonth take their input as given, so a date of
 * doubtful origin has to pass IsValidDateTime first.
 */
#include "functions/date_serial.h"

#include <cmath>

namespace lark {

namespace {

// Days since 1 January 1970 of a day of the proleptic Gregorian calendar, and back
// (the civil-from-days arithmetic over 400-year eras).
long long DaysFromCivil(int year, int month, int day) {
    // The year is taken to start in March, so that a leap day falls at its very end and the month
    // offsets below need no leap year case.
    const int y = month <= 2 ? year - 1 : year;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = static_cast<int>(y - era * 400);
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(long long days, LocalDateTime& date) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const int dayOfEra = static_cast<int>(days - era * 146097);
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int monthIndex = (5 * dayOfYear + 2) / 153;
    date.day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    date.month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    date.year = static_cast<int>(yearOfEra + era * 400) + (date.month <= 2 ? 1 : 0);
}

const long long kSerialZero = DaysFromCivil(1899, 12, 30);

constexpr int kSecondsPerDay = 86400;

}  // namespace

std::optional<LocalDateTime> DateFromSerial(double serial) {
    const double lowest = static_cast<double>(DaysFromCivil(kFirstYear, 1, 1) - kSerialZero);
    const double highest = static_cast<double>(DaysFromCivil(kLastYear, 12, 31) - kSerialZero);
    // Truncation goes toward zero, so the first day reaches down to just above lowest - 1 and the
    // last one up to just below highest + 1. The check also keeps the cast to long long in range.
    if (!std::isfinite(serial) || serial <= lowest - 1 || serial >= highest + 1) {
        return std::nullopt;
    }
    long long days = static_cast<long long>(std::trunc(serial));
    long long seconds =
        std::llround(std::fabs(serial - static_cast<double>(days)) * kSecondsPerDay);
    if (seconds == kSecondsPerDay) {
        seconds = 0;
        ++days;  // the time rounded up into the next day
    }
    LocalDateTime date;
    CivilFromDays(kSerialZero + days, date);
    date.hour = static_cast<int>(seconds / 3600);
    date.minute = static_cast<int>(seconds / 60 % 60);
    date.second = static_cast<int>(seconds % 60);
    // Rounding up in the last half second of the year 9999 gives the year 10000, which the check
    // on the serial lets through.
    if (date.year < kFirstYear || date.year > kLastYear) {
        return std::nullopt;
    }
    return date;
}

double SerialFromDate(const LocalDateTime& date) {
    const double days =
        static_cast<double>(DaysFromCivil(date.year, date.month, date.day) - kSerialZero);
    const double fraction =
        (date.hour * 3600.0 + date.minute * 60.0 + date.second) / kSecondsPerDay;
    // 29 December 1899, 06:00 is day -1 with the fraction 0.25; subtracting gives -1.25, the form
    // DateFromSerial reads back.
    return days < 0 ? days - fraction : days + fraction;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month must be 1 to 12, as it indexes the table; IsValidDateTime tests it before calling.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool IsValidDateTime(const LocalDateTime& date) {
    return date.year >= kFirstYear && date.year <= kLastYear && date.month >= 1 &&
           date.month <= 12 && date.day >= 1 && date.day <= DaysInMonth(date.year, date.month) &&
           date.hour >= 0 && date.hour < 24 && date.minute >= 0 && date.minute < 60 &&
           date.second >= 0 && date.second < 60;
}

int Weekday(const LocalDateTime& date) {
    // 1 January 1970 was a Thursday, weekday 5.
    const long long days = DaysFromCivil(date.year, date.month, date.day);
    // The remainder is negative for early dates, hence the added 7: day -5 gives -1, then 6, and
    // so weekday 7.
    return static_cast<int>(((days + 4) % 7 + 7) % 7) + 1;
}

int DayOfYear(const LocalDateTime& date) {
    return static_cast<int>(DaysFromCivil(date.year, date.month, date.day) -
                            DaysFromCivil(date.year, 1, 1)) +
           1;
}

}  // namespace lark

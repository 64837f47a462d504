#pragma once
// Dates as numbers, the way display patterns read a number as a date: whole days since
// 30 December 1899, the fraction of a day the time. Before that day the number is negative
// and its fraction still counts forward from midnight (-1.25 is 29 December 1899, 06:00).

#include <optional>

#include "functions/clock.h"

namespace lark {

// The first and the last day a date may have.
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

// nullopt for a number whose date lies outside the years 100 to 9999 (or is no number).
// The time is rounded to the second.
std::optional<LocalDateTime> DateFromSerial(double serial);

double SerialFromDate(const LocalDateTime& date);

// True for a real day of the calendar (leap years included) and a time of day.
bool IsValidDateTime(const LocalDateTime& date);

int DaysInMonth(int year, int month);
int Weekday(const LocalDateTime& date);    // 1 Sunday to 7 Saturday
int DayOfYear(const LocalDateTime& date);  // 1 to 366

}  // namespace lark

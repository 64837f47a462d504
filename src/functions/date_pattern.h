#pragma once
// Date and time sections of display patterns: d dd (day), ddd dddd (weekday name), m mm
// (month, or minutes right after an hour or right before seconds), mmm mmmm (month name),
// y (day of the year), yy yyyy (year), h hh (hour), n nn (minutes), s ss (seconds), w
// (weekday, 1 for Sunday), q (quarter), and AM/PM, am/pm, A/P, a/p (a 12-hour clock, the
// marker written in the case of the pattern). Letters are taken in either case; every other
// character is literal.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "functions/clock.h"
#include "functions/format_pattern.h"

namespace lark {

// The names and the short forms of the language in use.
struct DateStyle {
    std::array<std::string, 12> months;
    std::array<std::string, 12> monthsShort;
    std::array<std::string, 7> days;  // Sunday first
    std::array<std::string, 7> daysShort;
    std::string shortDate = "yyyy-mm-dd";
    std::string shortTime = "hh:nn:ss";
};

std::string FormatDateSection(const LocalDateTime& date, const PatternSection& section,
                              const DateStyle& style);

// Reads a text written with a section of numeric fields (no names, no day of the year);
// nullopt when the text does not fit the section or names no real date and time. Fields the
// section lacks keep the values of 30 December 1899, 00:00:00; yy is 1930 to 2029.
std::optional<LocalDateTime> ParseDateSection(std::string_view text, const PatternSection& section);

}  // namespace lark

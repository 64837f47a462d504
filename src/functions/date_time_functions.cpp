/*
 * Writes the current date or time by running the clock's reading through a display pattern from
 * the language texts. DateStyleOf gathers names and formats afresh on each call, and FormatWith
 * splits the chosen pattern and formats its first section.
 */
#include "functions/date_time_functions.h"

#include "compiler/compiler.h"
#include "foundation/text.h"
#include "functions/clock.h"

namespace lark {

namespace {

// A comma-separated list of names into `names`; missing names stay empty.
template <size_t N>
void ReadNames(const Compiler& compiler, std::string_view key, std::array<std::string, N>& names) {
    const std::string list = compiler.text(key);
    size_t start = 0;
    // For "Jan,Feb" the start moves from 0 to 4 to 8, past the end, and the loop stops with the
    // other entries untouched. The <= lets an empty name after a trailing comma count; names
    // beyond N are ignored.
    for (size_t i = 0; i < N && start <= list.size(); ++i) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) {
            comma = list.size();
        }
        names[i] = Trim(std::string_view(list).substr(start, comma - start));
        start = comma + 1;
    }
}

// The text of a pattern with a single section; the date functions write no other kind.
std::string FormatWith(const LocalDateTime& now, std::string_view pattern, const DateStyle& style) {
    const auto sections = SplitPattern(pattern);
    // A pattern that cannot be split, such as one with an unpaired quote, is returned as plain
    // text instead of failing the compile.
    return sections ? FormatDateSection(now, sections->front(), style) : std::string(pattern);
}

}  // namespace

DateStyle DateStyleOf(const Compiler& compiler) {
    DateStyle style;
    ReadNames(compiler, "Functions.months", style.months);
    ReadNames(compiler, "Functions.monthsShort", style.monthsShort);
    ReadNames(compiler, "Functions.days", style.days);
    ReadNames(compiler, "Functions.daysShort", style.daysShort);
    if (std::string date = compiler.text("Functions.shortDate"); !date.empty()) {
        style.shortDate = std::move(date);
    }
    if (std::string time = compiler.text("Functions.shortTime"); !time.empty()) {
        style.shortTime = std::move(time);
    }
    return style;
}

namespace {

const Clock& ClockOf(const Compiler& compiler) {
    // A clock set on the compiler takes precedence, which lets a caller fix the time that is
    // written.
    return compiler.clock != nullptr ? *compiler.clock : SystemLocalClock();
}

}  // namespace

std::string DateFunction(Compiler& compiler, const CallArgs&) {
    const DateStyle style = DateStyleOf(compiler);
    return FormatWith(ClockOf(compiler).now(), style.shortDate, style);
}

std::string TimeFunction(Compiler& compiler, const CallArgs&) {
    const DateStyle style = DateStyleOf(compiler);
    return FormatWith(ClockOf(compiler).now(), style.shortTime, style);
}

}  // namespace lark

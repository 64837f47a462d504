#include "functions/date_time_functions.h"

#include "compiler/call_context.h"
#include "foundation/text.h"
#include "functions/clock.h"

namespace lark {

namespace {

// A comma-separated list of names into `names`; missing names stay empty.
template <size_t N>
void ReadNames(CallContext context, std::string_view key, std::array<std::string, N>& names) {
    const std::string list = context.text(key);
    size_t start = 0;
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

DateStyle DateStyleOf(CallContext context) {
    DateStyle style;
    ReadNames(context, "Functions.months", style.months);
    ReadNames(context, "Functions.monthsShort", style.monthsShort);
    ReadNames(context, "Functions.days", style.days);
    ReadNames(context, "Functions.daysShort", style.daysShort);
    if (std::string date = context.text("Functions.shortDate"); !date.empty()) {
        style.shortDate = std::move(date);
    }
    if (std::string time = context.text("Functions.shortTime"); !time.empty()) {
        style.shortTime = std::move(time);
    }
    return style;
}

namespace {

const Clock& ClockOf(CallContext context) {
    return context.clock() != nullptr ? *context.clock() : SystemLocalClock();
}

}  // namespace

std::string DateFunction(CallContext context, const CallArgs&) {
    const DateStyle style = DateStyleOf(context);
    return FormatWith(ClockOf(context).now(), style.shortDate, style);
}

std::string TimeFunction(CallContext context, const CallArgs&) {
    const DateStyle style = DateStyleOf(context);
    return FormatWith(ClockOf(context).now(), style.shortTime, style);
}

}  // namespace lark

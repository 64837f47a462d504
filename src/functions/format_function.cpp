#include "functions/format_function.h"

#include <cmath>

#include "compiler/call_context.h"
#include "compiler/number_text.h"
#include "functions/date_serial.h"
#include "functions/date_time_functions.h"
#include "functions/format_number.h"
#include "functions/format_text.h"
#include "functions/function_arguments.h"

namespace lark {

namespace {

constexpr size_t kMostSections = 3;

std::string LiteralText(const PatternSection& section) {
    std::string text;
    for (const PatternPiece& piece : section) {
        text += piece.text;
    }
    return text;
}

// The section for the sign of the value: a second section is for negative values and a
// third for zero; a missing or empty one leaves the value to the first section, which
// shows a minus sign itself.
const PatternSection& SectionFor(double value, const std::vector<PatternSection>& sections,
                                 bool& minus) {
    // Set only when the first section stands in for a missing negative one: with "0;(0)" the value
    // -5 uses "(0)" and no sign, with "0" it needs a minus in front.
    minus = false;
    if (value < 0) {
        if (sections.size() >= 2 && !sections[1].empty()) {
            return sections[1];
        }
        minus = true;
    } else if (value == 0 && sections.size() >= 3 && !sections[2].empty()) {
        return sections[2];
    }
    return sections[0];
}

std::optional<std::string> FormatNumber(double value, const std::vector<PatternSection>& sections,
                                        const DateStyleSource& style) {
    bool minus = false;
    const PatternSection& section = SectionFor(value, sections, minus);
    // Reached for a pattern such as ";(0)" with a positive value. NumberToText gets the signed
    // value, so no sign is added here.
    if (section.empty()) {
        return NumberToText(value);
    }
    const std::string sign = minus ? "-" : "";
    switch (KindOf(section)) {
        case SectionKind::Number: {
            const std::optional<NumberRendering> r = FormatNumberSection(std::fabs(value), section);
            if (!r) {
                return std::nullopt;
            }
            // -0.001 with "0.00" rounds to "0.00", and the minus is dropped.
            return (r->showsZero ? "" : sign) + r->text;
        }
        case SectionKind::DateTime: {
            // The signed value is passed on, since a negative serial is a date before 30 December
            // 1899 and not a date with a minus sign.
            const std::optional<LocalDateTime> date = DateFromSerial(value);
            if (!date) {
                return std::nullopt;
            }
            return FormatDateSection(*date, section, style());
        }
        // FormatValue handles patterns with text placeholders before it looks for a number, so in
        // practice only literal sections arrive here.
        case SectionKind::Text:
        case SectionKind::Literal:
            break;
    }
    return sign + LiteralText(section);
}

// The date of a text written in the short formats: date and time, date, or time.
std::optional<LocalDateTime> ReadDateText(std::string_view value, const DateStyle& style) {
    // The first format that fits wins. A text with only a time gets 30 December 1899 as its date.
    // A format that cannot be split is passed over.
    for (const std::string& pattern :
         {style.shortDate + " " + style.shortTime, style.shortDate, style.shortTime}) {
        const auto sections = SplitPattern(pattern);
        if (!sections) {
            continue;
        }
        if (std::optional<LocalDateTime> date = ParseDateSection(value, sections->front())) {
            return date;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FormatValue(std::string_view value, std::string_view pattern,
                                       const DateStyleSource& style) {
    const std::optional<std::vector<PatternSection>> sections = SplitPattern(pattern);
    if (!sections || sections->size() > kMostSections) {
        return std::nullopt;
    }
    // Returned before any number is read, so "1.50" keeps its final zero.
    if (pattern.empty()) {
        return std::string(value);
    }
    // One placeholder in any section makes the whole pattern a text pattern, even for a numeric
    // value. The second section, if there is one, serves the empty value.
    if (HasTextPlaceholder(*sections)) {
        const bool empty = value.empty() && sections->size() > 1;
        return FormatTextSection(value, (*sections)[empty ? 1 : 0]);
    }
    if (const std::optional<double> number = ReadNumberText(value)) {
        if (!std::isfinite(*number)) {
            return std::nullopt;
        }
        return FormatNumber(*number, *sections, style);
    }
    // For a text value only the first section counts. The style is fetched once, so reading and
    // writing use the same names.
    if (KindOf(sections->front()) == SectionKind::DateTime) {
        const DateStyle names = style();
        if (const std::optional<LocalDateTime> date = ReadDateText(value, names)) {
            return FormatDateSection(*date, sections->front(), names);
        }
    }
    return std::string(value);
}

std::string FormatFunction(CallContext context, const CallArgs& args) {
    const std::optional<std::string> text =
        FormatValue(args[0], args[1], [&context] { return DateStyleOf(context); });
    return text ? *text : FailCall(context, args, 2);
}

}  // namespace lark

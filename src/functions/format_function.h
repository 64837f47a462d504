#pragma once
// The function format(value, pattern): a number value is written with the pattern's number
// or date sections (up to three: positive, negative, zero), a text value with its text
// placeholders; a text in the short date or time format meets a date section as that date.
// Any other text comes back as it is, and so does every value for an empty pattern.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "compiler/call_args.h"
#include "compiler/call_context.h"
#include "functions/date_pattern.h"

namespace lark {

// Asked only when a date section is met: the names and formats of the language.
using DateStyleSource = std::function<DateStyle()>;

// nullopt when the value cannot be written with the pattern: a quote without its partner,
// a trailing backslash, more than three sections, a number too large, or a date outside
// the years 100 to 9999.
std::optional<std::string> FormatValue(std::string_view value, std::string_view pattern,
                                       const DateStyleSource& style);

std::string FormatFunction(CallContext context, const CallArgs& args);

}  // namespace lark

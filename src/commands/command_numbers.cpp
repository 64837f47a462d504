/*
 * Formats a number by way of its text, which stands unformatted when FormatValue gives no result.
 */
#include "commands/command_numbers.h"

#include "compiler/number_text.h"
#include "functions/format_function.h"

namespace lark {

std::string FormatWithPattern(double value, std::string_view pattern) {
    const std::string text = NumberToText(value);
    return FormatValue(text, pattern, {}).value_or(text);
}

}  // namespace lark

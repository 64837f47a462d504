#pragma once
// Text sections of display patterns: @ shows a character, or a blank when the text has run
// out; & shows a character or nothing. Placeholders are filled from the right, the first
// one taking what is left over, unless "!" asks for left to right (the last one taking the
// rest). "<" shows the text in lower case, ">" in upper case; everything else is literal.

#include <string>
#include <string_view>

#include "functions/format_pattern.h"

namespace lark {

std::string FormatTextSection(std::string_view text, const PatternSection& section);

}  // namespace lark

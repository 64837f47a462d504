#pragma once
// Numbers as the commands write them into MX input: with a display pattern, as format()
// writes them, and always with a decimal point.

#include <string>
#include <string_view>

namespace lark {

// The value written with the pattern ("######0.0000", "+0.0000;-0.0000").
std::string FormatWithPattern(double value, std::string_view pattern);

}  // namespace lark

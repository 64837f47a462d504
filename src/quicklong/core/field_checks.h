#pragma once
// The checks the long-section window makes when the user leaves a field. They only warn
// or empty a field; none of them stops the user.

#include <string>
#include <string_view>

namespace lark {

// The number a user typed, read from its start with a decimal point or a decimal comma;
// 0 when it does not start with one.
double TypedLeadingNumber(std::string_view text);

// The chainage range of the geometry string, "0.000 - 800.500".
std::string ChainageRangeText(double start, double end);

// A typed chainage is accepted when it is empty or its number lies in the range (both
// ends included).
bool ChainageAccepted(std::string_view text, double rangeStart, double rangeEnd);

// A scale is accepted when its leading number is positive.
bool ScaleAccepted(std::string_view text);

// The chainage interval is shorter than 1 cm on paper at the horizontal scale: interval /
// scale below 0.01. A scale that is 0 or no number gives false (nothing to warn about).
bool IntervalTooShort(std::string_view interval, std::string_view horizontalScale);

}  // namespace lark

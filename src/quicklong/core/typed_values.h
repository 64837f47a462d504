#pragma once
// The values a user types into the long-section window, made fit for a source line.
// Numbers go into the generated source unquoted, where a decimal comma would split the
// parameter list; names and texts go in between quotes, where a quote would end the text,
// a comma would split it and a bar would be evaluated.

#include <optional>
#include <string>
#include <string_view>

namespace lark {

// The number with a decimal point: blanks around it are ignored, the decimal mark may be
// a point or a comma, a sign and an exponent are allowed ("-12,5" gives "-12.5", "+3"
// gives "3", ",5" gives "0.5"). nullopt when the text is not one number.
std::optional<std::string> NormalizeTypedNumber(std::string_view text);

// The characters that a name or text of the document must not hold.
constexpr std::string_view kSourceBreakingCharacters = "\",|";

// True when the text holds none of them.
bool IsSourceSafeText(std::string_view text);

}  // namespace lark

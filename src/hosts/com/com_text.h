#pragma once
// Texts at the automation boundary: the core keeps bytes of its code page, automation
// takes UTF-16. Nothing else in the program converts for automation.

#ifdef _WIN32

#include <string>
#include <string_view>

namespace lark::com {

// `codePage` is the number of the core's code page (1250); characters it lacks come back
// as "?".
std::wstring WideText(std::string_view text, unsigned codePage);
std::string CodePageText(std::wstring_view text, unsigned codePage);

}  // namespace lark::com

#endif

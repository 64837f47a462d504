#pragma once

#include <string>

namespace lark {

// A text of the code page as the terminal shows it: converted to UTF-8 when the user's
// locale is UTF-8, unchanged otherwise.
std::string ForConsole(const std::string& text, const std::string& codepage);

// Whether the user's locale (LC_CTYPE from the environment) is UTF-8.
bool ConsoleIsUtf8();

}  // namespace lark

#pragma once
// Texts between the code page of the core and the UTF-8 of the window system.

#include <string>

namespace lark {

// The bytes of `text` in `codepage` (an iconv name such as "WINDOWS-1250") as UTF-8.
std::string CodePageToUtf8(const std::string& text, const std::string& codepage);

// UTF-8 text in `codepage`; a character the code page does not have becomes its nearest
// spelling there, or "?".
std::string Utf8ToCodePage(const std::string& text, const std::string& codepage);

}  // namespace lark

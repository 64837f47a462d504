#pragma once
// Texts between the code page of the core and the UTF-8 of the window system and the
// terminal.

#include <string>

namespace lark {

// U+FFFD, in UTF-8: what a byte that the code page does not define is shown as.
inline constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";

// The bytes of `text` in `codepage` (an iconv name such as "WINDOWS-1250") as UTF-8; a
// byte that the code page does not define becomes kReplacementCharacter.
std::string CodePageToUtf8(const std::string& text, const std::string& codepage);

// UTF-8 text in `codepage`; a character the code page does not have becomes its nearest
// spelling there, or "?".
std::string Utf8ToCodePage(const std::string& text, const std::string& codepage);

}  // namespace lark

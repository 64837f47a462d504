#pragma once
// Code pages by name on Windows, where iconv is not there.

#ifdef _WIN32

#include <string>
#include <string_view>

namespace lark {

// The number of a code page named as iconv names it ("WINDOWS-1250", "CP1250", "1250",
// "UTF-8"); 0 when the name holds no number.
unsigned CodePageNumber(std::string_view name);

// `text` from code page `from` to code page `to`; a byte that `from` does not define is
// U+FFFD (kReplacementCharacter in UTF-8), a character that `to` lacks becomes "?".
// Texts between unknown code pages come back as they are.
std::string ConvertCodePage(const std::string& text, unsigned from, unsigned to);

}  // namespace lark

#endif

#pragma once
// Texts at the boundary to the Windows API: the core keeps texts in the ANSI code page,
// the API takes UTF-16.

#ifdef _WIN32

#include <string>
#include <string_view>

namespace lark {

// From the ANSI code page of the process to UTF-16, and back; characters the code page
// lacks come back as "?".
std::wstring WideFromAnsi(std::string_view text);
std::string AnsiFromWide(std::wstring_view text);

}  // namespace lark

#endif

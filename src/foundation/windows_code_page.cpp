#ifdef _WIN32

#include "foundation/windows_code_page.h"

#include <windows.h>

#include <cctype>

#include "foundation/text.h"

namespace lark {

unsigned CodePageNumber(std::string_view name) {
    if (EqualsNoCase(name, "UTF-8") || EqualsNoCase(name, "UTF8")) {
        return CP_UTF8;
    }
    const size_t digits = name.find_first_of("0123456789");
    if (digits == std::string_view::npos) {
        return 0;
    }
    unsigned number = 0;
    for (size_t i = digits; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]));
         ++i) {
        number = number * 10 + static_cast<unsigned>(name[i] - '0');
    }
    return number;
}

namespace {

// The ANSI code pages of Windows (Thai and 1250 to 1258) give a byte they leave undefined
// the C1 control of the same value (0x81 is U+0081) or a private-use character (0xFF of
// 1253 is U+F8FB): none of them is a character these code pages have. Other code pages
// have C1 controls of their own (the ISO 8859 pages), so only these are looked at.
bool IsWindowsAnsiCodePage(unsigned codePage) {
    return codePage == 874 || (codePage >= 1250 && codePage <= 1258);
}

bool IsUndefinedByteMark(wchar_t c) {
    return (c >= 0x80 && c <= 0x9F) || (c >= 0xE000 && c <= 0xF8FF);
}

// Every undefined byte as U+FFFD, as iconv reports it on Linux.
void ReplaceUndefinedBytes(std::wstring& wide, unsigned from) {
    if (!IsWindowsAnsiCodePage(from)) {
        return;
    }
    for (wchar_t& c : wide) {
        if (IsUndefinedByteMark(c)) {
            c = 0xFFFD;
        }
    }
}

}  // namespace

std::string ConvertCodePage(const std::string& text, unsigned from, unsigned to) {
    if (text.empty() || from == 0 || to == 0) {
        return text;
    }
    const int size = static_cast<int>(text.size());
    const int wideSize = ::MultiByteToWideChar(from, 0, text.data(), size, nullptr, 0);
    if (wideSize == 0) {
        return text;
    }
    std::wstring wide(static_cast<size_t>(wideSize), L'\0');
    ::MultiByteToWideChar(from, 0, text.data(), size, wide.data(), wideSize);
    ReplaceUndefinedBytes(wide, from);
    // UTF-8 takes no default character: every character has its spelling there.
    const char* fallback = to == CP_UTF8 ? nullptr : "?";
    const int outSize =
        ::WideCharToMultiByte(to, 0, wide.data(), wideSize, nullptr, 0, fallback, nullptr);
    std::string out(static_cast<size_t>(outSize), '\0');
    ::WideCharToMultiByte(to, 0, wide.data(), wideSize, out.data(), outSize, fallback, nullptr);
    return out;
}

}  // namespace lark

#endif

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

/*
 * Converts between the ANSI code page and UTF-16 in two passes: a first call without an output
 * buffer gives the length, a second fills a string of just that size.
 */
#ifdef _WIN32

#include "foundation/windows_text.h"

#include <windows.h>

namespace lark {

std::wstring WideFromAnsi(std::string_view text) {
    // The API takes a length of 0 for an error, so empty text never reaches it.
    if (text.empty()) {
        return {};
    }
    const int size =
        ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::string AnsiFromWide(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    // Passing the length means the view needs no terminator and the result counts none.
    const int size = ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), ansi.data(), size,
                          nullptr, nullptr);
    return ansi;
}

}  // namespace lark

#endif

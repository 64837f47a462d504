#ifdef _WIN32

#include "hosts/com/com_text.h"

#include <windows.h>

namespace lark::com {

std::wstring WideText(std::string_view text, unsigned codePage) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0) {
        ::MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
    }
    return wide;
}

std::string CodePageText(std::wstring_view text, unsigned codePage) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    // UTF-8 has every character and takes no replacement.
    const char* replacement = codePage == CP_UTF8 ? nullptr : "?";
    const int length =
        ::WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, replacement, nullptr);
    std::string bytes(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        ::WideCharToMultiByte(codePage, 0, text.data(), size, bytes.data(), length, replacement,
                              nullptr);
    }
    return bytes;
}

}  // namespace lark::com

#endif

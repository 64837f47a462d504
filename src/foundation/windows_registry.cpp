/*
 * Reads string values and subkey names through the wide registry API, turning ANSI text into
 * UTF-16 on the way in and back on the way out. Both methods hold the key open for one call
 * through OpenKey, whose destructor closes it. ReadRegValue reports a failure only as empty text,
 * while EnumRegSubkey also hands back the status, so that its caller can tell why no name came.
 */
#ifdef _WIN32

#include "foundation/windows_registry.h"

#include <windows.h>

#include <vector>

#include "foundation/windows_text.h"

namespace lark {

namespace {

HKEY RootKey(RegRoot root) {
    return root == RegRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

// An open key, closed when it goes out of scope.
class OpenKey {
  public:
    OpenKey(RegRoot root, std::string_view path) {
        status_ = ::RegOpenKeyExW(RootKey(root), WideFromAnsi(path).c_str(), 0, KEY_READ, &key_);
    }
    ~OpenKey() {
        // After a failed open there is no handle to give back.
        if (status_ == ERROR_SUCCESS) {
            ::RegCloseKey(key_);
        }
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    LONG status() const { return status_; }
    HKEY key() const { return key_; }

  private:
    HKEY key_ = nullptr;
    LONG status_ = ERROR_FILE_NOT_FOUND;
};

// Cuts line ends, tabs and other bytes below 0x20, but not spaces. The cast keeps bytes from 0x80
// up from counting as negative where char is signed.
std::string WithoutTrailingControls(std::string text) {
    while (!text.empty() && static_cast<unsigned char>(text.back()) < 0x20) {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::string WindowsRegistry::ReadRegValue(RegRoot root, std::string_view subkey,
                                          std::string_view valueName) {
    OpenKey key(root, subkey);
    if (key.status() != ERROR_SUCCESS) {
        return "";
    }
    const std::wstring name = WideFromAnsi(valueName);
    DWORD type = 0;
    DWORD bytes = 0;
    // With no buffer the call gives just the type and the size in bytes. REG_EXPAND_SZ text is
    // returned with its variables unexpanded.
    if (::RegQueryValueExW(key.key(), name.c_str(), nullptr, &type, nullptr, &bytes) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return "";
    }
    // One element more than the data fills stays zero, because a registry string may be stored
    // without its terminator and the view below stops at the first null.
    std::vector<wchar_t> buffer(bytes / sizeof(wchar_t) + 1, L'\0');
    if (::RegQueryValueExW(key.key(), name.c_str(), nullptr, &type,
                           reinterpret_cast<BYTE*>(buffer.data()), &bytes) != ERROR_SUCCESS) {
        return "";
    }
    return WithoutTrailingControls(AnsiFromWide(std::wstring_view(buffer.data())));
}

std::string WindowsRegistry::EnumRegSubkey(RegRoot root, std::string_view key, int index,
                                           int32_t& status) {
    OpenKey open(root, key);
    if (open.status() != ERROR_SUCCESS) {
        status = static_cast<int32_t>(open.status());
        return "";
    }
    // A key name has at most 255 characters, which leaves room for the terminator; on success
    // length excludes it.
    wchar_t name[256];
    DWORD length = 256;
    const LONG result = ::RegEnumKeyExW(open.key(), static_cast<DWORD>(index), name, &length,
                                        nullptr, nullptr, nullptr, nullptr);
    status = static_cast<int32_t>(result);
    return result == ERROR_SUCCESS ? AnsiFromWide(std::wstring_view(name, length)) : "";
}

}  // namespace lark

#endif

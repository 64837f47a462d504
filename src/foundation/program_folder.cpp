/*
 * Determines the program folder, preferring LARKSPIRE_HOME to the location of the running
 * executable. Either result loses its trailing separators, so callers can append one and a file
 * name. An empty result means that the executable's path could not be read.
 */
#include "foundation/program_folder.h"

#include <cstdlib>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>

#include "foundation/windows_text.h"
#endif

namespace lark {

namespace {

bool IsSeparator(char c) {
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

std::string WithoutTrailingSeparators(std::string folder) {
    // The size check keeps a lone "/" from becoming an empty path.
    while (folder.size() > 1 && IsSeparator(folder.back())) {
        if (folder.size() == 3 && folder[1] == ':') {
            break;  // the root of a drive keeps its separator, as in C:\ (drive C)
        }
        folder.pop_back();
    }
    return folder;
}

}  // namespace

#ifdef _WIN32
std::string ExecutableFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return "";
        }
        // A truncated path fills the buffer and returns its full size, so only a smaller length
        // proves the path whole; otherwise the buffer doubles, from 260 to 520 and so on.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? ""
                                       : AnsiFromWide(std::wstring_view(path).substr(0, slash));
}
#else
std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return "";
    }
    return executable.parent_path().string();
}
#endif

std::string ProgramFolder() {
    const char* home = std::getenv("LARKSPIRE_HOME");
    if (home != nullptr && *home != '\0') {
        return WithoutTrailingSeparators(home);
    }
    return WithoutTrailingSeparators(ExecutableFolder());
}

}  // namespace lark

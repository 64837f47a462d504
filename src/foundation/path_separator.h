#pragma once
// The separator of folders in paths on this system, and the one of the other system that
// sources written there may hold: sources move between Windows and Linux machines.

#include <string>
#include <string_view>

namespace lark {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
inline constexpr char kForeignSeparator = '/';
#else
inline constexpr char kPathSeparator = '/';
inline constexpr char kForeignSeparator = '\\';
#endif

// `name` (which may hold folders, written with either separator) in `folder`, in the
// separators of this system.
inline std::string InFolder(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != kPathSeparator && path.back() != kForeignSeparator) {
        path += kPathSeparator;
    }
    for (const char c : name) {
        path += c == kForeignSeparator ? kPathSeparator : c;
    }
    return path;
}

// `path` with the other system's separators turned into this system's.
inline std::string NativePath(std::string_view path) {
    std::string result(path);
    for (char& c : result) {
        if (c == kForeignSeparator) {
            c = kPathSeparator;
        }
    }
    return result;
}

}  // namespace lark

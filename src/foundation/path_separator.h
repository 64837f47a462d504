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

}  // namespace lark

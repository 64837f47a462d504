#pragma once
// Whether a path names a place of its own rather than one below the folder it is read in.

#include <filesystem>

namespace lark {

// An absolute path, and on Windows also "\rooted" (on the current drive) and "C:name" (the
// drive's current folder): std::filesystem counts neither as absolute, yet neither lies
// below a folder it is joined to.
inline bool IsRootedPath(const std::filesystem::path& path) {
    return path.is_absolute() || path.has_root_name() || path.has_root_directory();
}

}  // namespace lark

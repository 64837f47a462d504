#pragma once
// The separator of folders in paths on this system, and the one of the other system that
// sources written there may hold: sources move between Windows and Linux machines.

namespace lark {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
inline constexpr char kForeignSeparator = '/';
#else
inline constexpr char kPathSeparator = '/';
inline constexpr char kForeignSeparator = '\\';
#endif

}  // namespace lark

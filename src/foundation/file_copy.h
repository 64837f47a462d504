#pragma once
// Copying a file over another one.

#include <filesystem>
#include <system_error>

namespace lark {

// Copies `from` to `to`, replacing `to` when it exists; the error of the system otherwise.
std::error_code CopyFileOver(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace lark

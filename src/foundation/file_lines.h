#pragma once
// Reading a whole text file as its lines, byte for byte.

#include <optional>
#include <string>
#include <vector>

namespace lark {

// The lines of a file read byte for byte, without their line endings (CR LF or LF);
// nullopt when it cannot be read.
std::optional<std::vector<std::string>> ReadFileLines(const std::string& path);

}  // namespace lark

#pragma once
// Reading a whole file, byte for byte, as its bytes or as its lines.

#include <optional>
#include <string>
#include <vector>

namespace lark {

// The bytes of the file; nullopt when it is no regular file or cannot be read. Reading
// never creates the file.
std::optional<std::string> ReadWholeFile(const std::string& path);

// The lines of a file read byte for byte, without their line endings (CR LF or LF);
// nullopt when it cannot be read.
std::optional<std::vector<std::string>> ReadFileLines(const std::string& path);

}  // namespace lark

#pragma once
// Files read and written whole, as the long-section window keeps its documents.

#include <optional>
#include <string>
#include <vector>

namespace lark {

// The bytes of the file; nullopt when it does not exist or cannot be read. Reading never
// creates the file.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes the bytes to a temporary file beside `path` and renames it over `path`, so that
// a program stopped while it writes leaves the old file or the new one, never half of
// one. False when the file could not be written (the old file is then unchanged).
bool WriteWholeFile(const std::string& path, const std::string& content);

// The lines joined, each ended by CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);

}  // namespace lark

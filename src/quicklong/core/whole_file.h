#pragma once
// Files read and written whole, as the long-section window keeps its documents.

#include <optional>
#include <string>
#include <vector>

#include "foundation/file_lines.h"        // ReadWholeFile
#include "foundation/whole_file_write.h"  // WriteFileWhole

namespace lark {

// The lines joined, each ended by CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);

}  // namespace lark

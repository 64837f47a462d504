#pragma once
// Replacing a file's content so that a reader, or a program killed half-way, only ever
// sees the old content or the new one: the new content goes to a temporary file in the
// same folder, reaches the disk, and is then renamed over the old file.

#include <string>

namespace lark {

// Writes `content` as the whole of `path`. The file keeps its permissions; a symbolic link
// keeps pointing where it did and its target is replaced. False when anything failed, in
// which case the old file is untouched and no temporary file is left behind.
bool WriteFileWhole(const std::string& path, const std::string& content);

}  // namespace lark

#pragma once
// The product version of a Windows executable, read from its version resource by walking
// the file's own structures, so that it works on any system.

#include <string>
#include <string_view>

namespace lark {

// The two halves of the most significant product-version word joined by ".", for
// example "18.1"; "" when the file cannot be read, is no executable image, or has no
// version resource.
std::string FileProductVersion(const std::string& path);

// The same for an image already in memory.
std::string ImageProductVersion(std::string_view image);

}  // namespace lark

#pragma once
// Files that the source names in the project folder: print files, and the files that
// kill and copyfile delete and copy.

#include <string>
#include <string_view>

namespace lark {

// A relative path that stays inside the project folder: no absolute path, no drive
// letter, no ".." that leaves the folder, not the folder itself, and none of the
// compiler's own output files (tmpinput.txt, .scr, .key). "*" and "?" are plain
// characters of a name.
bool IsProjectFileName(std::string_view name);

}  // namespace lark

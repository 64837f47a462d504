#pragma once
// Files that the source names in the project folder: print files, and the files that
// kill and copyfile delete and copy.

#include <string>
#include <string_view>

namespace lark {

// A relative path that stays inside the project folder: no absolute path, no drive
// letter, no ".." that leaves the folder, and not the folder itself. "*" and "?" are plain
// characters of a name.
bool IsInsideProject(std::string_view name);

// Inside the project folder, and none of the compiler's own output files (names ending in
// tmpinput.txt, .scr, .key).
bool IsProjectFileName(std::string_view name);

}  // namespace lark

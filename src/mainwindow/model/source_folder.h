#pragma once
// What the folder browser shows of a folder: its source files and the sections of one of
// them, and whether the folder lies inside the MX project.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

// The source files (".lkf" in any case) of the folder, by name without regard to case;
// hidden files are left out. An unreadable folder has none.
std::vector<std::string> ListSourceFiles(const std::string& folder);

// The section label a line starts: the text between a "[" in its first column and the
// first "]". A line without a "]" starts no section.
std::optional<std::string> SectionLabel(std::string_view line);

// The section labels of the file in file order; none when it cannot be read.
std::vector<std::string> ReadSectionLabels(const std::string& path);

// The folder is the project folder or lies below it: the folder with a separator after
// it, cut to the length of projectDir (which ends in a separator), equals projectDir
// without regard to case.
bool IsInsideProject(std::string_view folder, std::string_view projectDir);

}  // namespace lark

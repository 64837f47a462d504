#pragma once
// A file the source names in the project folder (a print file, the files of kill and
// copyfile, a listing the earthwork fill reads): the one rule of what such a name may be.
// The name is a relative path that stays inside the project folder: no control byte, no
// absolute path, no drive or other ':', no ".." that leaves the folder, and not the folder
// itself. "*" and "?" are plain characters of a name. Where the name leads is checked again
// with every link followed, so a link inside the project cannot lead out of it.

#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/result.h"

namespace lark {

enum class NameFault {
    ControlByte,  // a NUL, a tab or another control byte: no file may be named so
    Outside,      // the name, or the path it leads to, is not inside the project folder
};

// Whether the name holds a byte below 0x20 or DEL. The system's C calls end a name at a
// NUL, so "complete.inp" NUL "x" would be checked as one name and written as another.
bool HasControlByte(std::string_view name);

class ProjectPath {
  public:
    static Result<ProjectPath, NameFault> Of(std::string_view name);

    // As the source wrote it.
    const std::string& name() const { return name_; }
    // The name made normal ("a/./b" is "a/b"), in this system's separators.
    const std::filesystem::path& normal() const { return normal_; }

    // The file in the project folder `projectDir` (which ends with its separator), as the
    // name gives it; Outside when the path, every link followed, leaves that folder.
    Result<std::filesystem::path, NameFault> in(std::string_view projectDir) const;

  private:
    ProjectPath(std::string name, std::filesystem::path normal)
        : name_(std::move(name)), normal_(std::move(normal)) {}

    std::string name_;
    std::filesystem::path normal_;
};

}  // namespace lark

#pragma once
// The configuration of the embedded engine: the file mx.ini in the program folder.
//   [Project] folder=   the project folder, relative to the program folder or absolute;
//                       "demo-project" when missing. The environment variable
//                       LARKSPIRE_MX_PROJECT, when set and not empty, names it instead
//                       (a relative value there is relative to the current folder, as a
//                       path typed in a shell is).
//   [Parameters1] ... [Parameters7]   the parameter groups; a parameter is set when its
//                       key is there with a value that is not empty (an INI value cannot
//                       tell an empty value from a missing key). Group 3 holds the macro
//                       folders PrivateMacros, ProjectMacros and PublicMacros, given back
//                       absolute (a relative one is relative to the program folder) and
//                       without a trailing separator.

#include <optional>
#include <string>
#include <string_view>

namespace lark {

class MxConfig {
  public:
    static constexpr int kFirstGroup = 1;
    static constexpr int kLastGroup = 7;
    static constexpr int kFolderGroup = 3;

    // Reads the project folder once; parameters are read when asked for.
    explicit MxConfig(const std::string& programFolder);

    const std::string& programFolder() const { return programFolder_; }
    const std::string& iniPath() const { return iniPath_; }
    // Absolute, without a trailing separator.
    const std::string& projectFolder() const { return projectFolder_; }

    std::optional<std::string> parameter(int group, std::string_view name) const;

  private:
    std::string programFolder_;
    std::string iniPath_;
    std::string projectFolder_;
};

// `path` made absolute against `base` when it is relative, in normal form, without a
// trailing separator.
std::string AbsolutePath(const std::string& base, const std::string& path);

}  // namespace lark

/*
 * Works out the engine's folders once, at construction, and reads parameters from the INI file
 * each time one is asked for. The constructor fixes the program folder first, because both the INI
 * path and a relative folder from the INI file are built on it. Looking up a parameter changes no
 * state.
 */
#include "hosts/embedded_mx/mx_config.h"

#include <cstdlib>
#include <filesystem>

#include "foundation/ini_file.h"
#include "foundation/text.h"

namespace lark {

namespace {

namespace fs = std::filesystem;

constexpr const char* kIniName = "mx.ini";
constexpr const char* kDefaultProject = "demo-project";
constexpr const char* kProjectVariable = "LARKSPIRE_MX_PROJECT";

bool IsMacroFolder(int group, std::string_view name) {
    return group == MxConfig::kFolderGroup &&
           (EqualsNoCase(name, "PrivateMacros") || EqualsNoCase(name, "ProjectMacros") ||
            EqualsNoCase(name, "PublicMacros"));
}

// Normalising keeps the separator at the end of "a/b/", so it is cut off here. A root such as "/"
// stays whole, since without its separator it would no longer name the root.
std::string WithoutTrailingSeparator(fs::path path) {
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\') &&
           text != path.root_path().string()) {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::string AbsolutePath(const std::string& base, const std::string& path) {
    const fs::path given(path);
    if (given.is_absolute()) {
        return WithoutTrailingSeparator(given);
    }
    // The error_code overload keeps a failing path lookup from throwing. With base /opt/mx, the
    // path ../jobs/ becomes /opt/jobs.
    std::error_code ignored;
    return WithoutTrailingSeparator(fs::absolute(fs::path(base) / given, ignored));
}

MxConfig::MxConfig(const std::string& programFolder) {
    std::error_code ignored;
    programFolder_ = WithoutTrailingSeparator(fs::absolute(programFolder, ignored));
    iniPath_ = (fs::path(programFolder_) / kIniName).string();

    const char* fromEnvironment = std::getenv(kProjectVariable);
    if (fromEnvironment && *fromEnvironment) {
        projectFolder_ = WithoutTrailingSeparator(fs::absolute(fromEnvironment, ignored));
        return;
    }
    std::string folder = ReadIniValue("Project", "folder", iniPath_);
    if (folder.empty()) {
        folder = kDefaultProject;
    }
    projectFolder_ = AbsolutePath(programFolder_, folder);
}

std::optional<std::string> MxConfig::parameter(int group, std::string_view name) const {
    // A group outside 1 to 7 or an empty name counts as not set, and the file is not read.
    if (group < kFirstGroup || group > kLastGroup || name.empty()) {
        return std::nullopt;
    }
    const std::string section = "Parameters" + std::to_string(group);
    std::string value = ReadIniValue(section, name, iniPath_);
    if (value.empty()) {
        return std::nullopt;
    }
    if (IsMacroFolder(group, name)) {
        return AbsolutePath(programFolder_, value);
    }
    return value;
}

}  // namespace lark

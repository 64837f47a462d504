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

bool isMacroFolder(int group, std::string_view name) {
    return group == MxConfig::kFolderGroup &&
           (equalsNoCase(name, "PrivateMacros") || equalsNoCase(name, "ProjectMacros") ||
            equalsNoCase(name, "PublicMacros"));
}

std::string withoutTrailingSeparator(fs::path path) {
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\') &&
           text != path.root_path().string()) {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::string absolutePath(const std::string& base, const std::string& path) {
    const fs::path given(path);
    if (given.is_absolute()) {
        return withoutTrailingSeparator(given);
    }
    std::error_code ignored;
    return withoutTrailingSeparator(fs::absolute(fs::path(base) / given, ignored));
}

MxConfig::MxConfig(const std::string& programFolder) {
    std::error_code ignored;
    programFolder_ = withoutTrailingSeparator(fs::absolute(programFolder, ignored));
    iniPath_ = (fs::path(programFolder_) / kIniName).string();

    const char* fromEnvironment = std::getenv(kProjectVariable);
    if (fromEnvironment && *fromEnvironment) {
        projectFolder_ = withoutTrailingSeparator(fs::absolute(fromEnvironment, ignored));
        return;
    }
    std::string folder = ReadIniValue("Project", "folder", iniPath_);
    if (folder.empty()) {
        folder = kDefaultProject;
    }
    projectFolder_ = absolutePath(programFolder_, folder);
}

std::optional<std::string> MxConfig::parameter(int group, std::string_view name) const {
    if (group < kFirstGroup || group > kLastGroup || name.empty()) {
        return std::nullopt;
    }
    const std::string section = "Parameters" + std::to_string(group);
    std::string value = ReadIniValue(section, name, iniPath_);
    if (value.empty()) {
        return std::nullopt;
    }
    if (isMacroFolder(group, name)) {
        return absolutePath(programFolder_, value);
    }
    return value;
}

}  // namespace lark

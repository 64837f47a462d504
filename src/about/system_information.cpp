/*
 * Finds an executable through two registry values and starts it. The lookup takes its file test as
 * a parameter, and StartSysInfo passes one that asks the real file system. A failed lookup and a
 * failed start both end in the same callback and a false result.
 */
#include "about/system_information.h"

#include <filesystem>

#include "foundation/program_launcher.h"

namespace lark {

namespace {

constexpr const char* kMsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char* kToolName = "MSINFO32.EXE";

bool IsRegularFile(const std::string& path) {
    // With an error code the call returns false for a path it cannot examine, where the other
    // overload would throw.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

bool GetKeyValue(Registry& registry, RegRoot root, std::string_view subkey,
                 std::string_view valueName, std::string& value) {
    // The caller's string is overwritten even when the result is false.
    value = registry.ReadRegValue(root, subkey, valueName);
    return !value.empty();
}

std::optional<std::string> SystemInformationTool(
    Registry& registry, const std::function<bool(const std::string&)>& fileExists) {
    std::string value;
    if (GetKeyValue(registry, RegRoot::LocalMachine, kMsinfoKey, "PATH", value)) {
        return value;
    }
    if (GetKeyValue(registry, RegRoot::LocalMachine, kLocationKey, "MSINFO", value)) {
        // This value names a folder, so the file name is joined to it, while the first value was a
        // complete path.
        const std::string tool = (std::filesystem::path(value) / kToolName).string();
        if (fileExists(tool)) {
            return tool;
        }
    }
    return std::nullopt;
}

bool StartSysInfo(Registry& registry, ProgramLauncher& launcher,
                  const std::function<void(const std::string&)>& unavailable) {
    const std::optional<std::string> tool = SystemInformationTool(registry, IsRegularFile);
    // The path is one argument: nothing in the registry value can add arguments.
    if (!tool || launcher.Start({*tool}) != 0) {
        unavailable(kSysInfoUnavailable);
        return false;
    }
    return true;
}

}  // namespace lark

#pragma once
// The system information tool of the About window: where the registry says it is, and
// starting it. Without a registry the values come from registry.ini.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/registry.h"

namespace lark {

class ProgramLauncher;

// The Part's fixed message when no tool can be found or started.
inline constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";

// One registry value: true and the value when the key holds a non-empty value.
bool GetKeyValue(Registry& registry, RegRoot root, std::string_view subkey,
                 std::string_view valueName, std::string& value);

// The tool's path: the MSINFO PATH value, otherwise MSINFO32.EXE in the folder of the
// Shared Tools Location value when that file exists; nothing when neither holds.
std::optional<std::string> SystemInformationTool(
    Registry& registry, const std::function<bool(const std::string&)>& fileExists);

// Starts the tool without waiting for it; `unavailable` shows the fixed message when
// there is no tool or it cannot be started. True when it was started.
bool StartSysInfo(Registry& registry, ProgramLauncher& launcher,
                  const std::function<void(const std::string&)>& unavailable);

}  // namespace lark

#pragma once
// A setting a command cannot do without: a variable of the source, unset when it evaluates
// to its own name.

#include <optional>
#include <string>
#include <string_view>

#include "compiler/call_context.h"

namespace lark {

// The setting's value; nullopt, with the run stopped by Spreadsheet.settingUnset naming
// the setting and the command, when it is unset.
std::optional<std::string> RequiredSetting(CallContext context, std::string_view name,
                                           std::string_view command);

}  // namespace lark

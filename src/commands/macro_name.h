#pragma once
// A macro name as a source writes it, in the spreadsheet application's way, turned into the
// library, module and macro of the user's macros.

#include <optional>
#include <string_view>

#include "hosts/spreadsheet_host.h"

namespace lark {

// "Book.xla!Module.Macro" -> Book.Module.Macro (the add-in workbook becomes a library of the
// same name); "Library.Module.Macro" as it stands; "Module.Macro" -> Standard.Module.Macro.
// nullopt for anything else (a bare macro name names no module).
std::optional<MacroName> ParseMacroName(std::string_view name);

}  // namespace lark

#pragma once
// The option line that a runOption call stands for: the option code and its fields as an
// input line would give them.

#include <string_view>

#include "hosts/embedded_mx/mx_input_line.h"
#include "hosts/mx_engine.h"

namespace lark {

// fields[i] becomes field i + 1 of the line, except that "031" takes its label from
// fields[0] (the automation form) to field 3 (the input form "031,3=L"). Trailing empty
// fields are left out.
MxInputLine OptionLine(std::string_view option, const MxFields& fields);

}  // namespace lark

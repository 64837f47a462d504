#pragma once
// Each command family adds its verbs to the command table.

#include "hosts/embedded_mx/mx_command.h"

namespace lark {

// moss, disp, crea, dele
void addModelCommands(MxCommandTable& table);

}  // namespace lark

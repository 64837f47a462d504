#pragma once
// Each command family adds its verbs to the command table.

#include "hosts/embedded_mx/mx_command.h"

namespace lark {

// moss, disp, crea, dele
void AddModelCommands(MxCommandTable& table);
// over, geni
void AddGenioCommands(MxCommandTable& table);
// edit
void AddEditCommands(MxCommandTable& table);
// desi
void AddDesignCommands(MxCommandTable& table);
// enha
void AddDrawingCommands(MxCommandTable& table);
// sect
void AddSectionCommands(MxCommandTable& table);

}  // namespace lark

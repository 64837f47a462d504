#pragma once
// Each command family adds its verbs to the command table.

#include "hosts/embedded_mx/mx_command.h"

namespace lark {

// moss, disp, crea, dele
void addModelCommands(MxCommandTable& table);
// over, geni
void addGenioCommands(MxCommandTable& table);
// edit
void addEditCommands(MxCommandTable& table);
// desi
void addDesignCommands(MxCommandTable& table);
// enha
void addDrawingCommands(MxCommandTable& table);
// sect
void addSectionCommands(MxCommandTable& table);

}  // namespace lark

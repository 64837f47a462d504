#pragma once
// Each command family adds its verbs to the command table.

#include "hosts/embedded_mx/mx_command.h"

namespace lark {

// moss, disp, crea, dele
void AddModelCommands(MxCommandTable& table);
// The command of moss and disp: it takes the line and changes nothing, so a run needs no
// savepoint for it.
MxStep AcceptLine(MxRunContext& context, const MxInputLine& line);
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

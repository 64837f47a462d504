/*
 * Builds the verb lookup table by passing one empty map by reference through each family's add
 * function, then returning it.
 */
#include "hosts/embedded_mx/mx_command.h"
#include "hosts/embedded_mx/mx_command_families.h"

namespace lark {

MxCommandTable MakeMxCommandTable() {
    MxCommandTable table;
    AddModelCommands(table);
    AddGenioCommands(table);
    AddEditCommands(table);
    AddDesignCommands(table);
    AddDrawingCommands(table);
    AddSectionCommands(table);
    return table;
}

}  // namespace lark

#include "hosts/embedded_mx/mx_command.h"
#include "hosts/embedded_mx/mx_command_families.h"

namespace lark {

MxCommandTable makeMxCommandTable() {
    MxCommandTable table;
    addModelCommands(table);
    addGenioCommands(table);
    addEditCommands(table);
    addDesignCommands(table);
    addDrawingCommands(table);
    addSectionCommands(table);
    return table;
}

}  // namespace lark

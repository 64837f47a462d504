#include "hosts/embedded_mx/mx_command.h"
#include "hosts/embedded_mx/mx_command_families.h"

namespace lark {

MxCommandTable makeMxCommandTable() {
    MxCommandTable table;
    addModelCommands(table);
    return table;
}

}  // namespace lark

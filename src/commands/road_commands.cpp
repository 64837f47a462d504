#include "commands/road_commands.h"

#include "commands/label_move.h"
#include "commands/superelevation.h"
#include "commands/trim_section.h"
#include "compiler/command_table.h"

namespace lark {

void RegisterRoadCommands(CommandTable& table) {
    RegisterLabelMove(table);
    RegisterSuperelevation(table);
    RegisterTrimSection(table);
}

}  // namespace lark

#include "commands/road_commands.h"

#include "commands/label_move.h"
#include "commands/superelevation.h"

namespace lark {

void RegisterRoadCommands(DirectiveTable& table) {
    RegisterLabelMove(table);
    RegisterSuperelevation(table);
}

}  // namespace lark

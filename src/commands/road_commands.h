#pragma once
// The road commands of the commands layer, registered into a compiler's directive table.

namespace lark {

class DirectiveTable;

// labelmove, superelevation (and the further road commands as they come).
void RegisterRoadCommands(DirectiveTable& table);

}  // namespace lark

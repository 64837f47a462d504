#pragma once
// The road commands of the commands layer, registered into a compiler's command table.

namespace lark {

class CommandTable;

// labelmove, superelevation and trimsection.
void RegisterRoadCommands(CommandTable& table);

}  // namespace lark

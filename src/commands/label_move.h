#pragma once
// The command labelmove,SOURCE,TARGET: copies the strings named by its label lines from one
// model into another with their labels rearranged by the setting `order`.

namespace lark {

class CommandTable;

void RegisterLabelMove(CommandTable& table);

}  // namespace lark

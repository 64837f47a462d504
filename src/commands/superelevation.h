#pragma once
// The command superelevation,MODEL: the table of chainages and crossfalls after its
// parameter lines, up to "end", becomes the edit and design input of the road's strings,
// and its report is appended to supReport.

namespace lark {

class CommandTable;

void RegisterSuperelevation(CommandTable& table);

}  // namespace lark

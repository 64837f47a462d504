#pragma once
// The spreadsheet's commands: xlput and xlmacro, which take their line alone, and
// ditch_pips, ditch_list and earthwork->excel, which take a template. In a build without
// the spreadsheet they stop the run with the message that it is not available in this
// build (the host's, hosts/unavailable_spreadsheet.h).

namespace lark {

class CommandTable;

void RegisterSpreadsheetCommands(CommandTable& commands);

}  // namespace lark

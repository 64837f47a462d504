#pragma once
// The spreadsheet's command words: xlput and xlmacro, which the compiler carries out itself,
// and the handlers of ditch_pips, ditch_list and earthwork->excel behind the command
// dispatch.

namespace lark {

class CommandTable;
class DirectiveTable;

void RegisterSpreadsheetCommands(DirectiveTable& directives, CommandTable& commands);

}  // namespace lark

#pragma once
// The spreadsheet commands: a cell written, a macro run by name, and the two ditch macros of
// the add-in. Each stops the run with a message when the spreadsheet cannot do its part.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/call_context.h"

namespace lark {

// xlput: book, sheet, row, column, value (evaluated). A value that begins with "=" is a
// formula as the user types it; a number text becomes a number; anything else a text. The
// workbook is not saved.
void PutCell(CallContext context, const std::string& book, const std::string& sheet,
             const std::string& row, const std::string& column, const std::string& value);

// xlmacro: the macro's name, then its arguments (evaluated; at most 13).
void RunMacroByName(CallContext context, const std::vector<std::string>& nameAndArguments);

// ditch_pips: the add-in draws the ditch pips of the workbook `basexls` for the model.
void DitchPips(CallContext context, std::string_view model);

// ditch_list: the add-in turns the ditch list of `basexls` into MX input for the model's
// master and ditch strings, which is written to the output.
void DitchList(CallContext context, std::string_view model);

// A number written the evaluator's way ("." always, the locale's separator too).
std::optional<double> NumberValue(std::string_view text);

}  // namespace lark

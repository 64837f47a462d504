#include "commands/spreadsheet_directives.h"

#include <string>
#include <vector>

#include "commands/earthwork_command.h"
#include "commands/spreadsheet_commands.h"
#include "compiler/call_context.h"
#include "compiler/command_table.h"
#include "compiler/line_fields.h"
#include "foundation/text.h"

namespace lark {

namespace {

constexpr size_t kLastMacroField = 14;  // the name in field 1, up to 13 arguments after it

// The value field of xlput written as a formula (=B2*2): the user means a formula, not the
// arithmetic of a text "=B2" and 2.
bool IsFormulaField(const std::string& field) {
    return !field.empty() && field.front() == '=';
}

// xlput,book,sheet,row,column,value: every field is an expression, except a value that
// begins with "=", which goes to the cell as written (its bars already substituted).
void XlPut(CallContext context, OpenSource&, const LineFields& fields) {
    context.runCompiledLines();
    std::vector<std::string> values;
    for (size_t i = 1; i <= 5 && !context.stopped(); ++i) {
        values.push_back(i == 5 && IsFormulaField(fields[i]) ? fields[i]
                                                             : context.evaluate(fields[i]));
    }
    if (!context.stopped()) {
        PutCell(context, values[0], values[1], values[2], values[3], values[4]);
    }
}

// xlmacro,name,arguments...: the arguments up to the last field that is not empty, so an
// empty field between two others is passed as an empty text.
void XlMacro(CallContext context, OpenSource&, const LineFields& fields) {
    context.note(context.text("Outputs.s10"));
    context.runCompiledLines();
    size_t last = 1;
    for (size_t i = 2; i <= kLastMacroField; ++i) {
        if (!Trim(fields[i]).empty()) {
            last = i;
        }
    }
    std::vector<std::string> nameAndArguments;
    for (size_t i = 1; i <= last && !context.stopped(); ++i) {
        nameAndArguments.push_back(context.evaluate(fields[i]));
    }
    if (!context.stopped()) {
        RunMacroByName(context, nameAndArguments);
    }
}

void DitchPipsCommand(CallContext context, OpenSource&, const LineFields& fields) {
    DitchPips(context, fields[1]);
}

void DitchListCommand(CallContext context, OpenSource&, const LineFields& fields) {
    DitchList(context, fields[1]);
}

void EarthworkCommand(CallContext context, OpenSource&, const LineFields&) {
    EarthworkToExcel(context);
}

}  // namespace

void RegisterSpreadsheetCommands(CommandTable& commands) {
    // The line alone: each runs the lines above it itself.
    commands.add("xlput", {XlPut, {}, {}});
    commands.add("xlmacro", {XlMacro, {}, {}});
    commands.add("ditch_pips", {DitchPipsCommand, {}, "ditch_pips"});
    // The start and end chainages "?": taken from the master string.
    commands.add("ditch_list", {DitchListCommand, "\xE1xs=\"?\",\xE1xe=\"?\",", "ditch_list"});
    commands.add("earthwork->excel", {EarthworkCommand, {}, "earthwork->excel"});
}

}  // namespace lark

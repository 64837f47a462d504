/*
 * Connects spreadsheet words of a source line to the functions that do the work. The xlput and
 * xlmacro handlers flush the output, evaluate their fields in order and hand the values on, then
 * report through Continue whether the compile goes on. The ditch and earthwork handlers pass on at
 * most the model name and return nothing. RegisterSpreadsheetCommands puts the two kinds into
 * separate tables.
 */
#include "commands/spreadsheet_directives.h"

#include <string>
#include <vector>

#include "commands/earthwork_command.h"
#include "commands/spreadsheet_commands.h"
#include "compiler/command_directives.h"
#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/flush_output.h"
#include "compiler/line_fields.h"
#include "compiler/output_lines.h"
#include "foundation/text.h"

namespace lark {

namespace {

constexpr size_t kLastMacroField = 14;  // the name in field 1, up to 13 arguments after it

// Called last in a handler, so that a stop raised by the flush, an evaluation or the spreadsheet
// call ends the processing.
LineResult Continue(const Compiler& compiler) {
    return compiler.stopped() ? LineResult::Return : LineResult::Next;
}

// xlput,book,sheet,row,column,value: every field is an expression.
LineResult XlPut(Compiler& compiler, OpenSource&, const LineFields& fields) {
    FlushOutput(compiler);
    std::vector<std::string> values;
    // A stop ends the loop early and leaves fewer than five values; the test below must therefore
    // come before values[0] to values[4] are used.
    for (size_t i = 1; i <= 5 && !compiler.stopped(); ++i) {
        values.push_back(Evaluate(compiler, fields[i]));
    }
    if (!compiler.stopped()) {
        PutCell(compiler, values[0], values[1], values[2], values[3], values[4]);
    }
    return Continue(compiler);
}

// xlmacro,name,arguments...: the arguments up to the last field that is not empty, so an
// empty field between two others is passed as an empty text.
LineResult XlMacro(Compiler& compiler, OpenSource&, const LineFields& fields) {
    WriteNote(compiler, compiler.text("Outputs.s10"));
    FlushOutput(compiler);
    // Starts at 1 so that the name is evaluated even without arguments. For "xlmacro,name,a,,b" it
    // ends at 4, and the macro gets "a", an empty text and "b".
    size_t last = 1;
    for (size_t i = 2; i <= kLastMacroField; ++i) {
        if (!Trim(fields[i]).empty()) {
            last = i;
        }
    }
    std::vector<std::string> nameAndArguments;
    for (size_t i = 1; i <= last && !compiler.stopped(); ++i) {
        nameAndArguments.push_back(Evaluate(compiler, fields[i]));
    }
    if (!compiler.stopped()) {
        RunMacroByName(compiler, nameAndArguments);
    }
    return Continue(compiler);
}

void DitchPipsCommand(Compiler& compiler, OpenSource&, const LineFields& fields) {
    DitchPips(compiler, fields[1]);
}

// The model name is the field's text as written; unlike the fields of xlput, it is not evaluated
// here.
void DitchListCommand(Compiler& compiler, OpenSource&, const LineFields& fields) {
    DitchList(compiler, fields[1]);
}

void EarthworkCommand(Compiler& compiler, OpenSource&, const LineFields&) {
    EarthworkToExcel(compiler);
}

}  // namespace

// The first two handlers return a LineResult and so belong in the directive table; the other three
// return nothing and go into the command table.
void RegisterSpreadsheetCommands(DirectiveTable& directives, CommandTable& commands) {
    directives.add("xlput", XlPut);
    directives.add("xlmacro", XlMacro);
    commands.add("ditch_pips", DitchPipsCommand);
    commands.add("ditch_list", DitchListCommand);
    commands.add("earthwork->excel", EarthworkCommand);
}

}  // namespace lark

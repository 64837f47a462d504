/*
 * Draws a superelevation diagram as compiled output lines, from a listing file in the project
 * folder. PlsFunction checks its arguments, flushes the pending output, reads the listing and lets
 * SuperelevationDiagram compute the lines and figures. The lines are then written between "enha"
 * and "999", and the figures are stored as variables. The next free label lives in
 * compiler.reports, so successive calls share one run of labels.
 */
#include "commands/pls_function.h"

#include "commands/command_numbers.h"
#include "commands/command_steps.h"
#include "commands/superelevation_diagram.h"
#include "compiler/call_args.h"
#include "compiler/compiler.h"
#include "compiler/flush_output.h"
#include "compiler/function_table.h"
#include "compiler/number_text.h"
#include "compiler/output_lines.h"
#include "foundation/file_lines.h"
#include "foundation/text.h"

namespace lark {

namespace {

// The value is stored as text with five decimals. False means that the table took no more
// variables and the run has been stopped.
bool AssignResult(Compiler& compiler, const std::string& name, double value) {
    if (!compiler.variables.varTable.assign(name, FormatWithPattern(value, "0.00000"))) {
        compiler.fail(compiler.text("Compiler.tableFull", name));
        return false;
    }
    return true;
}

std::string PlsFunction(Compiler& compiler, const CallArgs& args) {
    // The side becomes part of a file name: only L and R are sides.
    const std::string side = Trim(args[0]);
    if (side != "L" && side != "R" && side != "l" && side != "r") {
        return FailCall(compiler, args, 1);
    }
    const std::string upperSide = side == "l" || side == "L" ? "L" : "R";
    const DiagramScale scale{TextToNumber(args[1]), TextToNumber(args[2]), TextToNumber(args[3]),
                             TextToNumber(args[4]), TextToNumber(args[5])};
    // A zero scale is refused before the flush, so nothing has been run or written for such a
    // call.
    if (scale.horizontalScale == 0 || scale.verticalScale == 0) {
        return FailCall(compiler, args, 3);
    }
    // The listing is written by the lines above the call: they run first.
    FlushOutput(compiler);
    // The flush can itself stop the run; the listing is then not read.
    if (compiler.stopped()) {
        return {};
    }
    const std::string path = compiler.session.projectDir + "tmplongsuper" + upperSide + ".txt";
    const auto listing = ReadFileLines(path);
    if (!listing) {
        compiler.fail(compiler.text("Commands.listingMissing", path, "pls"));
        return {};
    }
    const DiagramLines diagram =
        SuperelevationDiagram(*listing, upperSide == "L", scale, compiler.reports.diagramLabel);
    // This check stands before the first WriteCompiledLine, so a diagram that runs out of labels
    // leaves no half-written block.
    if (diagram.labelsRunOut) {
        compiler.fail(compiler.text("Commands.diagramLabels"));
        return {};
    }
    WriteCompiledLine(compiler, "enha");
    WriteCompiledLine(compiler, "805," + args[6]);
    WriteCompiledLine(compiler, Trim(args[7]).empty() ? "810" : "810,dash,5=" + args[7]);
    for (const std::string& line : diagram.lines) {
        WriteCompiledLine(compiler, line);
    }
    WriteCompiledLine(compiler, "999");
    // Kept for the next call, which starts its labels where this diagram ended.
    compiler.reports.diagramLabel = diagram.nextLabel;
    // The figures are optional: a diagram without a crossfall leaves Lxfall or Rxfall as it was.
    if (diagram.crossfall && !AssignResult(compiler, upperSide + "xfall", *diagram.crossfall)) {
        return {};
    }
    if (diagram.levelDifference &&
        !AssignResult(compiler, upperSide + "zdiff", *diagram.levelDifference)) {
        return {};
    }
    return "0";
}

}  // namespace

void RegisterPlsFunction(FunctionTable& table) {
    table.add("pls", PlsFunction);
}

}  // namespace lark

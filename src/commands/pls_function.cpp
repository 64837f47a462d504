#include "commands/pls_function.h"

#include "commands/command_numbers.h"
#include "commands/command_steps.h"
#include "commands/superelevation_diagram.h"
#include "commands/superelevation_run.h"
#include "compiler/call_args.h"
#include "compiler/call_context.h"
#include "compiler/function_table.h"
#include "compiler/number_text.h"
#include "foundation/file_lines.h"
#include "foundation/text.h"

namespace lark {

namespace {

bool AssignResult(CallContext context, const std::string& name, double value) {
    return context.assign(name, FormatWithPattern(value, "0.00000"));
}

std::string PlsFunction(CallContext context, const CallArgs& args) {
    // The side becomes part of a file name: only L and R are sides.
    const std::string side = Trim(args[0]);
    if (side != "L" && side != "R" && side != "l" && side != "r") {
        return FailCall(context, args, 1);
    }
    const std::string upperSide = side == "l" || side == "L" ? "L" : "R";
    const DiagramScale scale{TextToNumber(args[1]), TextToNumber(args[2]), TextToNumber(args[3]),
                             TextToNumber(args[4]), TextToNumber(args[5])};
    if (scale.horizontalScale == 0 || scale.verticalScale == 0) {
        return FailCall(context, args, 3);
    }
    // The listing is written by the lines above the call: they run first.
    context.runCompiledLines();
    if (context.stopped()) {
        return {};
    }
    const std::string path = context.session().projectDir + "tmplongsuper" + upperSide + ".txt";
    const auto listing = ReadFileLines(path);
    if (!listing) {
        context.fail(context.text("Commands.listingMissing", path, "pls"));
        return {};
    }
    SuperelevationRun& run = context.commandState<SuperelevationRun>();
    const DiagramLines diagram =
        SuperelevationDiagram(*listing, upperSide == "L", scale, run.nextDiagramLabel);
    if (diagram.labelsRunOut) {
        context.fail(context.text("Commands.diagramLabels"));
        return {};
    }
    context.write("enha");
    context.write("805," + args[6]);
    context.write(Trim(args[7]).empty() ? "810" : "810,dash,5=" + args[7]);
    for (const std::string& line : diagram.lines) {
        context.write(line);
    }
    context.write("999");
    run.nextDiagramLabel = diagram.nextLabel;
    if (diagram.crossfall && !AssignResult(context, upperSide + "xfall", *diagram.crossfall)) {
        return {};
    }
    if (diagram.levelDifference &&
        !AssignResult(context, upperSide + "zdiff", *diagram.levelDifference)) {
        return {};
    }
    return "0";
}

}  // namespace

void RegisterPlsFunction(FunctionTable& table) {
    table.add("pls", PlsFunction);
}

}  // namespace lark

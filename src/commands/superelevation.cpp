#include "commands/superelevation.h"

#include "commands/command_steps.h"
#include "commands/superelevation_design.h"
#include "commands/superelevation_run.h"
#include "compiler/call_context.h"
#include "compiler/command_table.h"
#include "compiler/compile_file.h"
#include "compiler/line_fields.h"
#include "compiler/number_text.h"
#include "foundation/text.h"

namespace lark {

namespace {

constexpr const char* kWord = "superelevation";

double Ratio(CallContext context, std::string_view name) {
    return TextToNumber(Setting(context, name)) / 100;
}

SuperSide Side(CallContext context, const char* side) {
    const auto label = [&](const char* name) { return Setting(context, name + std::string(side)); };
    return {label("subr"), label("lane"), label("pave"), label("emer"), label("shou")};
}

SuperDesign ReadDesign(CallContext context, const std::string& model) {
    SuperDesign design;
    design.model = model;
    design.master = Setting(context, "mast");
    design.left = Side(context, "L");
    design.right = Side(context, "R");
    design.emergencyLane = !EqualsNoCase(Trim(Setting(context, "emer")), "no");
    // A positive input falls away from the road: the threshold is its negative.
    design.emergencyThreshold = -Ratio(context, "de");
    design.emergencyRollover = Ratio(context, "re");
    design.shoulderThreshold = -Ratio(context, "ds");
    design.shoulderRollover = Ratio(context, "rs");
    CascadeMissingStrings(design.left, design.emergencyLane);
    CascadeMissingStrings(design.right, design.emergencyLane);
    return design;
}

// The chainage of a table line: "e..." the first and "u..." the last point of the master
// string, otherwise the number.
std::optional<double> TableChainage(CallContext context, const SuperDesign& design,
                                    const std::string& field) {
    const bool first = StartsWithNoCase(field, "e");
    if (!first && !StartsWithNoCase(field, "u")) {
        return TextToNumber(field);
    }
    MxStringInfo info{};
    if (context.mx().getStringInfo(design.model, design.master, info) != kMxOk) {
        context.fail(context.text("Commands.noMaster", field, design.master));
        return std::nullopt;
    }
    return first ? info[2] : info[3];
}

std::optional<std::vector<SuperRecord>> ReadTable(CallContext context, const SuperDesign& design,
                                                  const std::vector<std::string>& lines) {
    const double normal = Ratio(context, "d");
    std::vector<SuperRecord> table;
    std::vector<CommandNote> notes;
    for (const std::string& line : lines) {
        LineFields fields;
        if (!context.splitFields(line, fields)) {
            return std::nullopt;
        }
        const auto chainage = TableChainage(context, design, fields[0]);
        if (!chainage) {
            return std::nullopt;
        }
        AddTableRecord(table, TableRecord(*chainage, fields[1], fields[2], normal), notes);
    }
    for (const CommandNote& note : notes) {
        WriteCommandNote(context, note);
    }
    return table;
}

void Superelevation(CallContext context, const std::string& model, OpenSource& source) {
    if (const std::optional<std::string> radius = context.valueOf("Rsup");
        radius && !radius->empty() &&
        !(context.assign("Rsag", *radius) && context.assign("Rhog", *radius))) {
        return;
    }
    const SuperDesign design = ReadDesign(context, model);
    context.note(context.text("Outputs.s5"));
    const int tableLine = source.stream.linesRead() + 1;
    const auto lines = ReadLinesToEnd(context, source, kWord);
    if (!lines) {
        return;
    }
    const auto table = ReadTable(context, design, *lines);
    if (!table) {
        return;
    }
    context.commandState<SuperelevationRun>().report +=
        SuperelevationReport(design, *table, source.fullPath, tableLine);
    for (const std::string& line : SuperelevationLines(design, *table)) {
        context.write(line);
    }
    context.note(context.text("Outputs.s6"));
}

void SuperelevationCommand(CallContext context, OpenSource& source, const LineFields& fields) {
    // The reference model of the design, as the command line names it, over the template's.
    if (context.assign("mref", fields[1])) {
        Superelevation(context, fields[1], source);
    }
}

}  // namespace

void RegisterSuperelevation(CommandTable& table) {
    table.add(kWord, {SuperelevationCommand, {}, kWord});
}

}  // namespace lark

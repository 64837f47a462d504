#include "commands/superelevation.h"

#include "commands/command_steps.h"
#include "commands/superelevation_design.h"
#include "compiler/command_directives.h"
#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/fields.h"
#include "compiler/flush_output.h"
#include "compiler/line_fields.h"
#include "compiler/number_text.h"
#include "compiler/output_lines.h"
#include "foundation/text.h"

namespace lark {

namespace {

constexpr const char* kWord = "superelevation";

double Ratio(Compiler& compiler, std::string_view name) {
    return TextToNumber(Setting(compiler, name)) / 100;
}

SuperSide Side(Compiler& compiler, const char* side) {
    const auto label = [&](const char* name) {
        return Setting(compiler, name + std::string(side));
    };
    return {label("subr"), label("lane"), label("pave"), label("emer"), label("shou")};
}

SuperDesign ReadDesign(Compiler& compiler, const std::string& model) {
    SuperDesign design;
    design.model = model;
    design.master = Setting(compiler, "mast");
    design.left = Side(compiler, "L");
    design.right = Side(compiler, "R");
    design.emergencyLane = !EqualsNoCase(Trim(Setting(compiler, "emer")), "no");
    // A positive input falls away from the road: the threshold is its negative.
    design.emergencyThreshold = -Ratio(compiler, "de");
    design.emergencyRollover = Ratio(compiler, "re");
    design.shoulderThreshold = -Ratio(compiler, "ds");
    design.shoulderRollover = Ratio(compiler, "rs");
    CascadeMissingStrings(design.left, design.emergencyLane);
    CascadeMissingStrings(design.right, design.emergencyLane);
    return design;
}

// The chainage of a table line: "e..." the first and "u..." the last point of the master
// string, otherwise the number.
std::optional<double> TableChainage(Compiler& compiler, const SuperDesign& design,
                                    const std::string& field) {
    const bool first = StartsWithNoCase(field, "e");
    if (!first && !StartsWithNoCase(field, "u")) {
        return TextToNumber(field);
    }
    MxStringInfo info{};
    if (compiler.hosts.mx.getStringInfo(design.model, design.master, info) != kMxOk) {
        compiler.fail(compiler.text("Commands.noMaster", field, design.master));
        return std::nullopt;
    }
    return first ? info[2] : info[3];
}

std::optional<std::vector<SuperRecord>> ReadTable(Compiler& compiler, const SuperDesign& design,
                                                  const std::vector<std::string>& lines) {
    const double normal = Ratio(compiler, "d");
    std::vector<SuperRecord> table;
    std::vector<CommandNote> notes;
    for (const std::string& line : lines) {
        LineFields fields;
        if (!SplitFields(compiler, line, fields)) {
            return std::nullopt;
        }
        const auto chainage = TableChainage(compiler, design, fields[0]);
        if (!chainage) {
            return std::nullopt;
        }
        AddTableRecord(table, TableRecord(*chainage, fields[1], fields[2], normal), notes);
    }
    for (const CommandNote& note : notes) {
        WriteCommandNote(compiler, note);
    }
    return table;
}

void Superelevation(Compiler& compiler, const std::string& model, OpenSource& source) {
    if (const std::string* radius = compiler.variables.varTable.find("Rsup");
        radius && !radius->empty()) {
        const std::string value = *radius;
        compiler.variables.varTable.assign("Rsag", value);
        compiler.variables.varTable.assign("Rhog", value);
    }
    const SuperDesign design = ReadDesign(compiler, model);
    WriteNote(compiler, compiler.text("Outputs.s5"));
    const int tableLine = source.stream.linesRead() + 1;
    const auto lines = ReadLinesToEnd(compiler, source, kWord);
    if (!lines) {
        return;
    }
    const auto table = ReadTable(compiler, design, *lines);
    if (!table) {
        return;
    }
    compiler.reports.supReport += SuperelevationReport(design, *table, source.fullPath, tableLine);
    for (const std::string& line : SuperelevationLines(design, *table)) {
        WriteCompiledLine(compiler, line);
    }
    WriteNote(compiler, compiler.text("Outputs.s6"));
}

void SuperelevationCommand(Compiler& compiler, OpenSource& source, const LineFields& fields) {
    Superelevation(compiler, fields[1], source);
}

}  // namespace

void RegisterSuperelevation(CommandTable& table) {
    table.add(kWord, SuperelevationCommand);
}

}  // namespace lark

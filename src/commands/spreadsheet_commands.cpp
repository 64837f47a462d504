#include "commands/spreadsheet_commands.h"

#include <charconv>
#include <cmath>

#include "commands/macro_name.h"
#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/output_lines.h"
#include "foundation/text.h"
#include "functions/function_arguments.h"
#include "functions/spreadsheet_access.h"
#include "functions/workbook_functions.h"
#include "functions/workbook_path.h"

namespace lark {

namespace {

constexpr size_t kMaxMacroArguments = 13;
const MacroName kDrawPips{"Quorvel", "Ditch", "aaDrawPips"};
const MacroName kConvertList{"Quorvel", "Ditch", "ConvertListToLinemode"};

// Cut or padded with blanks to the width.
std::string Fixed(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

// The value of a setting; nullopt (and the run stopped) when it is unset, which a
// variable shows by evaluating to its own name.
std::optional<std::string> Setting(Compiler& compiler, std::string_view name,
                                   std::string_view command) {
    std::string value = Evaluate(compiler, name);
    if (compiler.stopped()) {
        return std::nullopt;
    }
    if (value == name) {
        compiler.fail(compiler.text("Spreadsheet.settingUnset", name, command));
        return std::nullopt;
    }
    return value;
}

// The chainage of a point of the master string; nullopt when the string is not there.
std::optional<double> MasterChainage(Compiler& compiler, const std::string& model,
                                     const std::string& label, int32_t point) {
    MxPointNumbers numbers{};
    MxPointTexts texts;
    compiler.query.lastResult =
        compiler.hosts.mx.GetStringPoint(model, label, point, numbers, texts);
    if (compiler.query.lastResult != 0) {
        return std::nullopt;
    }
    return numbers[3];
}

bool RunDitchMacro(Compiler& compiler, SpreadsheetHost& host, const MacroName& macro,
                   const std::vector<MacroArgument>& arguments, MacroResult& result) {
    if (!host.Attach()) {
        StopForSpreadsheet(compiler, host, compiler.text("Messages.s8"));
        return false;
    }
    std::optional<MacroResult> ran = host.RunMacro(macro, arguments);
    if (!ran) {
        StopForSpreadsheet(compiler, host, compiler.text("Messages.s12"));
        return false;
    }
    result = std::move(*ran);
    return true;
}

}  // namespace

std::optional<double> NumberValue(std::string_view text) {
    const std::string number = Trim(text);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (!number.empty() && error == std::errc() && end == number.data() + number.size() &&
        std::isfinite(value)) {
        return value;
    }
    return NumberArgument(number);
}

void PutCell(Compiler& compiler, const std::string& book, const std::string& sheetName,
             const std::string& rowText, const std::string& columnText, const std::string& value) {
    const std::optional<int32_t> row = CellIndex(rowText);
    const std::optional<int32_t> column = CellIndex(columnText);
    if (!row || !column) {
        compiler.fail(compiler.text("Spreadsheet.badCell", rowText, columnText));
        return;
    }
    const std::string path = ResolveWorkbookPath(compiler, book);
    if (path.empty()) {
        return;
    }
    SpreadsheetHost& host = SpreadsheetOf(compiler);
    const std::unique_ptr<SpreadsheetSheet> sheet =
        OpenWorkbookSheet(compiler, host, path, sheetName);
    if (!sheet) {
        return;
    }
    bool written = false;
    if (!value.empty() && value[0] == '=') {
        written = sheet->SetCellFormulaLocal(*row, *column, value);
    } else if (const std::optional<double> number = NumberValue(value)) {
        written = sheet->SetCellNumber(*row, *column, *number);
    } else {
        written = sheet->SetCellText(*row, *column, value);
    }
    if (!written) {
        StopForSpreadsheet(
            compiler, host,
            compiler.text("Spreadsheet.cellFailed", std::to_string(*row), std::to_string(*column)));
    }
}

void RunMacroByName(Compiler& compiler, const std::vector<std::string>& nameAndArguments) {
    SpreadsheetHost& host = SpreadsheetOf(compiler);
    if (!host.Attach()) {
        StopForSpreadsheet(compiler, host, compiler.text("Messages.s8"));
        return;
    }
    const std::string written = nameAndArguments.empty() ? std::string() : nameAndArguments[0];
    const std::optional<MacroName> name = ParseMacroName(written);
    if (!name) {
        compiler.fail(compiler.text("Spreadsheet.macroName", written));
        return;
    }
    std::vector<MacroArgument> arguments;
    for (size_t i = 1; i < nameAndArguments.size() && i <= kMaxMacroArguments; ++i) {
        arguments.push_back({nameAndArguments[i]});
    }
    if (!host.RunMacro(*name, arguments)) {
        StopForSpreadsheet(compiler, host, compiler.text("Spreadsheet.macroFailed", written));
    }
}

void DitchPips(Compiler& compiler, std::string_view model) {
    const std::string book = Evaluate(compiler, "basexls");
    if (compiler.stopped()) {
        return;
    }
    const std::string path = ResolveWorkbookPath(compiler, book);
    if (path.empty()) {
        return;
    }
    MacroResult result;
    RunDitchMacro(compiler, SpreadsheetOf(compiler), kDrawPips, {{path}, {ToUpper(model)}}, result);
}

void DitchList(Compiler& compiler, std::string_view modelName) {
    const char* command = "ditch_list";
    const std::optional<std::string> id = Setting(compiler, "id", command);
    const std::optional<std::string> mast = Setting(compiler, "mast", command);
    const std::optional<std::string> left = Setting(compiler, "ditchL", command);
    const std::optional<std::string> right = Setting(compiler, "ditchR", command);
    if (!id || !mast || !left || !right) {
        return;
    }
    const std::string startText = Evaluate(compiler, "\xE1xs");  // áxs
    const std::string endText = Evaluate(compiler, "\xE1xe");    // áxe
    const std::string book = Evaluate(compiler, "basexls");
    if (compiler.stopped()) {
        return;
    }
    const std::string path = ResolveWorkbookPath(compiler, book);
    if (path.empty()) {
        return;
    }
    const std::string model(modelName);
    const std::string master = Fixed(*mast, 4);
    MxStringInfo info{};
    const int32_t found = compiler.hosts.mx.GetStringInfo(model, master, info);
    const int32_t points = static_cast<int32_t>(info[4]);
    const std::optional<double> first =
        found == 0 && points > 0 ? MasterChainage(compiler, model, master, 1) : std::nullopt;
    const std::optional<double> last =
        first ? MasterChainage(compiler, model, master, points) : std::nullopt;
    if (!first || !last) {
        compiler.fail(compiler.text("Spreadsheet.noMaster", TrimRight(master), model));
        return;
    }
    double chainages[2] = {*first, *last};
    const std::string* given[2] = {&startText, &endText};
    for (int i = 0; i < 2; ++i) {
        if (*given[i] == "?") {
            continue;
        }
        const std::optional<double> number = NumberValue(*given[i]);
        if (!number) {
            compiler.fail(compiler.text("Spreadsheet.badChainage", *given[i]));
            return;
        }
        chainages[i] = *number;
    }
    const std::vector<MacroArgument> arguments{{path},
                                               {ToUpper(Fixed(*id, 2))},
                                               {std::string(), true},
                                               {model},
                                               {master},
                                               {Fixed(*left, 4)},
                                               {Fixed(*right, 4)},
                                               {chainages[0]},
                                               {chainages[1]},
                                               {*first},
                                               {*last}};
    MacroResult result;
    if (!RunDitchMacro(compiler, SpreadsheetOf(compiler), kConvertList, arguments, result)) {
        return;
    }
    const auto text = result.byReference.find(2);
    if (text == result.byReference.end() || Trim(text->second).empty()) {
        compiler.fail(compiler.text("Messages.s12") + "\n" +
                      compiler.text("Spreadsheet.emptyResult", kConvertList.macro));
        return;
    }
    for (const std::string& line : SplitLines(text->second)) {
        WriteCompiledLine(compiler, line);
    }
    WriteCompiledLine(compiler, "");
}

}  // namespace lark

#include "commands/spreadsheet_commands.h"

#include <array>
#include <charconv>
#include <cmath>

#include "commands/macro_name.h"
#include "commands/required_setting.h"
#include "compiler/call_context.h"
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

// The chainage of a point of the master string; nullopt when the string is not there.
std::optional<double> MasterChainage(CallContext context, const std::string& model,
                                     const std::string& label, int32_t point) {
    MxPointNumbers numbers{};
    MxPointTexts texts;
    if (context.mx().getStringPoint(model, label, point, numbers, texts) != kMxOk) {
        return std::nullopt;
    }
    return numbers[3];
}

// Filled by ReadDitchSettings. The labels are padded to their full width because they are passed
// on in that form to the engine and the macro.
struct DitchSettings {
    std::string path;    // of the workbook basexls
    std::string id;      // 2 characters, upper case
    std::string master;  // mast, 4 characters
    std::string left;    // ditchL, 4 characters
    std::string right;   // ditchR, 4 characters
    std::string start;   // áxs: "?" or a chainage
    std::string end;     // áxe
};

std::optional<DitchSettings> ReadDitchSettings(CallContext context) {
    const char* command = "ditch_list";
    const std::optional<std::string> id = RequiredSetting(context, "id", command);
    const std::optional<std::string> mast = RequiredSetting(context, "mast", command);
    const std::optional<std::string> left = RequiredSetting(context, "ditchL", command);
    const std::optional<std::string> right = RequiredSetting(context, "ditchR", command);
    if (!id || !mast || !left || !right) {
        return std::nullopt;
    }
    DitchSettings settings{{},
                           ToUpper(Fixed(*id, 2)),
                           Fixed(*mast, 4),
                           Fixed(*left, 4),
                           Fixed(*right, 4),
                           context.evaluate("\xE1xs"),   // áxs
                           context.evaluate("\xE1xe")};  // áxe
    const std::string book = context.evaluate("basexls");
    if (context.stopped()) {
        return std::nullopt;
    }
    settings.path = ResolveWorkbookPath(context, book);
    if (settings.path.empty()) {
        return std::nullopt;
    }
    return settings;
}

// Start, end, first and last chainage: the first and last are those of the ends of the
// master string, the start and end those given or, for "?", the ends.
std::optional<std::array<double, 4>> DitchChainages(CallContext context, const std::string& model,
                                                    const DitchSettings& settings) {
    MxStringInfo info{};
    const int32_t found = context.mx().getStringInfo(model, settings.master, info);
    const auto points = static_cast<int32_t>(info[4]);
    const std::optional<double> first = found == 0 && points > 0
                                            ? MasterChainage(context, model, settings.master, 1)
                                            : std::nullopt;
    const std::optional<double> last =
        first ? MasterChainage(context, model, settings.master, points) : std::nullopt;
    if (!first || !last) {
        context.fail(context.text("Spreadsheet.noMaster", TrimRight(settings.master), model));
        return std::nullopt;
    }
    std::array<double, 4> chainages{*first, *last, *first, *last};
    const std::string* given[2] = {&settings.start, &settings.end};
    for (size_t i = 0; i < 2; ++i) {
        if (*given[i] == "?") {
            continue;
        }
        const std::optional<double> number = NumberValue(*given[i]);
        if (!number) {
            context.fail(context.text("Spreadsheet.badChainage", *given[i]));
            return std::nullopt;
        }
        chainages[i] = *number;
    }
    return chainages;
}

bool RunDitchMacro(CallContext context, SpreadsheetHost& host, const MacroName& macro,
                   const std::vector<MacroArgument>& arguments, MacroResult& result) {
    if (!host.attach()) {
        StopForSpreadsheet(context, host, context.text("Messages.s8"));
        return false;
    }
    std::optional<MacroResult> ran = host.runMacro(macro, arguments);
    if (!ran) {
        StopForSpreadsheet(context, host, context.text("Messages.s12"));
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
    // from_chars ignores the locale and may stop early, so the whole text must be used up: "12.5"
    // is taken here, while "12,5" stops at the comma and goes on to NumberArgument. The finite
    // test keeps "inf" and "nan", which from_chars accepts, from being returned here.
    if (!number.empty() && error == std::errc() && end == number.data() + number.size() &&
        std::isfinite(value)) {
        return value;
    }
    return NumberArgument(number);
}

void PutCell(CallContext context, const std::string& book, const std::string& sheetName,
             const std::string& rowText, const std::string& columnText, const std::string& value) {
    const std::optional<int32_t> row = CellIndex(rowText);
    const std::optional<int32_t> column = CellIndex(columnText);
    if (!row || !column) {
        context.fail(context.text("Spreadsheet.badCell", rowText, columnText));
        return;
    }
    const std::string path = ResolveWorkbookPath(context, book);
    if (path.empty()) {
        return;
    }
    SpreadsheetHost& host = SpreadsheetOf(context);
    const std::unique_ptr<SpreadsheetSheet> sheet =
        OpenWorkbookSheet(context, host, path, sheetName);
    if (!sheet) {
        return;
    }
    bool written = false;
    if (!value.empty() && value[0] == '=') {
        written = sheet->setCellFormulaLocal(*row, *column, value);
    } else if (const std::optional<double> number = NumberValue(value)) {
        written = sheet->setCellNumber(*row, *column, *number);
    } else {
        written = sheet->setCellText(*row, *column, value);
    }
    if (!written) {
        StopForSpreadsheet(
            context, host,
            context.text("Spreadsheet.cellFailed", std::to_string(*row), std::to_string(*column)));
    }
}

void RunMacroByName(CallContext context, const std::vector<std::string>& nameAndArguments) {
    SpreadsheetHost& host = SpreadsheetOf(context);
    if (!host.attach()) {
        StopForSpreadsheet(context, host, context.text("Messages.s8"));
        return;
    }
    const std::string written = nameAndArguments.empty() ? std::string() : nameAndArguments[0];
    const std::optional<MacroName> name = ParseMacroName(written);
    if (!name) {
        context.fail(context.text("Spreadsheet.macroName", written));
        return;
    }
    std::vector<MacroArgument> arguments;
    for (size_t i = 1; i < nameAndArguments.size() && i <= kMaxMacroArguments; ++i) {
        arguments.push_back({nameAndArguments[i]});
    }
    if (!host.runMacro(*name, arguments)) {
        StopForSpreadsheet(context, host, context.text("Spreadsheet.macroFailed", written));
    }
}

void DitchPips(CallContext context, std::string_view model) {
    const std::string book = context.evaluate("basexls");
    if (context.stopped()) {
        return;
    }
    const std::string path = ResolveWorkbookPath(context, book);
    if (path.empty()) {
        return;
    }
    MacroResult result;
    RunDitchMacro(context, SpreadsheetOf(context), kDrawPips, {{path}, {ToUpper(model)}}, result);
}

void DitchList(CallContext context, std::string_view modelName) {
    const std::optional<DitchSettings> settings = ReadDitchSettings(context);
    if (!settings) {
        return;
    }
    const std::string model(modelName);
    const std::optional<std::array<double, 4>> chainages =
        DitchChainages(context, model, *settings);
    if (!chainages) {
        return;
    }
    const std::vector<MacroArgument> arguments{
        {settings->path},   {settings->id},    {std::string(), true}, {model},
        {settings->master}, {settings->left},  {settings->right},     {(*chainages)[0]},
        {(*chainages)[1]},  {(*chainages)[2]}, {(*chainages)[3]}};
    MacroResult result;
    if (!RunDitchMacro(context, SpreadsheetOf(context), kConvertList, arguments, result)) {
        return;
    }
    const auto text = result.byReference.find(2);
    if (text == result.byReference.end() || Trim(text->second).empty()) {
        context.fail(context.text("Messages.s12") + "\n" +
                     context.text("Spreadsheet.emptyResult", kConvertList.macro));
        return;
    }
    for (const std::string& line : SplitLines(text->second)) {
        context.write(line);
    }
    context.write("");
}

}  // namespace lark

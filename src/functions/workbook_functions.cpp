#include "functions/workbook_functions.h"

#include <cmath>
#include <limits>

#include "compiler/call_context.h"
#include "foundation/text.h"
#include "functions/function_arguments.h"
#include "functions/spreadsheet_access.h"
#include "functions/workbook_path.h"

namespace lark {

namespace {

bool IsNumber(std::string_view text) {
    return ReadNumberText(text).has_value();
}

// The text of the cell, or nullopt when reading it failed (the run is then stopped).
std::optional<std::string> ReadCell(CallContext context, SpreadsheetHost& host,
                                    SpreadsheetSheet& sheet, int32_t row, int32_t column) {
    const std::optional<CellValue> value = sheet.cell(row, column);
    if (!value) {
        StopForSpreadsheet(
            context, host,
            context.text("Spreadsheet.cellFailed", std::to_string(row), std::to_string(column)));
        return std::nullopt;
    }
    return CellValueText(*value);
}

}  // namespace

std::optional<int32_t> CellIndex(std::string_view text) {
    const std::optional<double> number = ReadNumberText(text);
    // NaN has to be dropped here, since it would pass both range comparisons below and reach the
    // cast.
    if (!number || !std::isfinite(*number)) {
        return std::nullopt;
    }
    // Fractions are rounded, not refused: in the default rounding mode 2.5 gives 2, and 0.5 gives
    // 0, which is then out of range.
    const double whole = std::nearbyint(*number);
    if (whole < 1 || whole > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(whole);
}

std::string GetNameFunction(CallContext context, const CallArgs& args) {
    const bool keyFirst = !IsNumber(args[2]) || IsNumber(args[1]);
    const std::string& key = args[keyFirst ? 0 : 3];
    const std::string& columnText = args[keyFirst ? 1 : 2];
    const std::string& book = args[keyFirst ? 2 : 0];
    const std::string& sheetName = args[keyFirst ? 3 : 1];
    const std::optional<int16_t> column = WholeArgument(columnText);
    if (!column || *column < 0 || *column >= std::numeric_limits<int16_t>::max()) {
        context.fail(context.text("Spreadsheet.badColumn", columnText));
        return {};
    }
    const std::string path = ResolveWorkbookPath(context, book);
    if (path.empty()) {
        return {};
    }
    SpreadsheetHost& host = SpreadsheetOf(context);
    const std::unique_ptr<SpreadsheetSheet> sheet =
        OpenWorkbookSheet(context, host, path, sheetName);
    if (!sheet) {
        return {};
    }
    for (int32_t row = 1;; ++row) {
        const std::optional<std::string> cell = ReadCell(context, host, *sheet, row, 1);
        if (!cell) {
            return {};
        }
        const std::string candidate = Trim(*cell);
        if (EqualsNoCase(candidate, key)) {
            return ReadCell(context, host, *sheet, row, *column + 1).value_or(std::string());
        }
        if (candidate.empty()) {
            return {};
        }
    }
}

std::string XlGetFunction(CallContext context, const CallArgs& args) {
    const std::optional<int32_t> row = CellIndex(args[2]);
    const std::optional<int32_t> column = CellIndex(args[3]);
    if (!row || !column) {
        context.fail(context.text("Spreadsheet.badCell", args[2], args[3]));
        return {};
    }
    const std::string path = ResolveWorkbookPath(context, args[0]);
    if (path.empty()) {
        return {};
    }
    SpreadsheetHost& host = SpreadsheetOf(context);
    const std::unique_ptr<SpreadsheetSheet> sheet = OpenWorkbookSheet(context, host, path, args[1]);
    if (!sheet) {
        return {};
    }
    return ReadCell(context, host, *sheet, *row, *column).value_or(std::string());
}

}  // namespace lark

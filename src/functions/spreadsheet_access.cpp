#include "functions/spreadsheet_access.h"

#include <filesystem>

#include "compiler/call_context.h"
#include "compiler/number_text.h"
#include "hosts/unavailable_spreadsheet.h"

namespace lark {

SpreadsheetHost& SpreadsheetOf(CallContext context) {
    static UnavailableSpreadsheetHost unavailable;
    return context.hosts().spreadsheet != nullptr ? *context.hosts().spreadsheet : unavailable;
}

void StopForSpreadsheet(CallContext context, const SpreadsheetHost& host,
                        const std::string& message) {
    const SpreadsheetError error = host.lastError();
    switch (error.kind) {
        case SpreadsheetError::Kind::NotAvailable:
            // Excel asked for where it cannot be driven, or a build without Calc's SDK.
            context.fail(context.text(error.detail == "excel" ? "Spreadsheet.excelOnWindows"
                                                              : "Spreadsheet.notAvailable"));
            return;
        case SpreadsheetError::Kind::NotRunning:
            context.fail(context.text("Messages.s8") + "\n" +
                         context.text("Spreadsheet.connection", error.detail));
            return;
        case SpreadsheetError::Kind::NoApplication:
            context.fail(context.text("Messages.s8") + "\n" +
                         context.text("Spreadsheet.noApplication", error.detail));
            return;
        case SpreadsheetError::Kind::Locked:
            context.fail(message + "\n" +
                         context.text("Spreadsheet.locked",
                                      std::filesystem::path(error.detail).filename().string()));
            return;
        default:
            context.fail(error.detail.empty() ? message : message + " (" + error.detail + ")");
    }
}

std::unique_ptr<SpreadsheetSheet> OpenWorkbookSheet(CallContext context, SpreadsheetHost& host,
                                                    const std::string& path,
                                                    std::string_view sheet) {
    const std::unique_ptr<SpreadsheetWorkbook> workbook = host.bindWorkbook(path);
    if (!workbook) {
        StopForSpreadsheet(context, host, context.text("Spreadsheet.openFailed", path));
        return nullptr;
    }
    std::unique_ptr<SpreadsheetSheet> found = workbook->sheet(sheet);
    if (!found) {
        const std::optional<bool> exists = workbook->hasSheet(sheet);
        if (exists.has_value() && !*exists) {
            context.fail(context.text("Spreadsheet.noSheet", sheet, path));
        } else {
            StopForSpreadsheet(context, host, context.text("Spreadsheet.noSheet", sheet, path));
        }
    }
    return found;
}

// A cell that is neither number nor text gives the empty text.
std::string CellValueText(const CellValue& value) {
    switch (value.kind) {
        case CellValue::Kind::Number:
            return NumberToText(value.number);
        case CellValue::Kind::Text:
            return value.text;
        default:
            return {};
    }
}

}  // namespace lark

#include "functions/spreadsheet_access.h"

#include <filesystem>

#include "compiler/compiler.h"
#include "compiler/number_text.h"
#include "hosts/unavailable_spreadsheet.h"

namespace lark {

SpreadsheetHost& SpreadsheetOf(Compiler& compiler) {
    static UnavailableSpreadsheetHost unavailable;
    return compiler.hosts.spreadsheet != nullptr ? *compiler.hosts.spreadsheet : unavailable;
}

void StopForSpreadsheet(Compiler& compiler, const SpreadsheetHost& host,
                        const std::string& message) {
    const SpreadsheetError error = host.lastError();
    switch (error.kind) {
        case SpreadsheetError::Kind::NotAvailable:
            compiler.fail(compiler.text("Spreadsheet.notAvailable"));
            return;
        case SpreadsheetError::Kind::NotRunning:
            compiler.fail(compiler.text("Messages.s8") + "\n" +
                          compiler.text("Spreadsheet.connection", error.detail));
            return;
        case SpreadsheetError::Kind::Locked:
            compiler.fail(message + "\n" +
                          compiler.text("Spreadsheet.locked",
                                        std::filesystem::path(error.detail).filename().string()));
            return;
        default:
            compiler.fail(error.detail.empty() ? message : message + " (" + error.detail + ")");
    }
}

std::unique_ptr<SpreadsheetSheet> OpenWorkbookSheet(Compiler& compiler, SpreadsheetHost& host,
                                                    const std::string& path,
                                                    std::string_view sheet) {
    const std::unique_ptr<SpreadsheetWorkbook> workbook = host.bindWorkbook(path);
    if (!workbook) {
        StopForSpreadsheet(compiler, host, compiler.text("Spreadsheet.openFailed", path));
        return nullptr;
    }
    std::unique_ptr<SpreadsheetSheet> found = workbook->sheet(sheet);
    if (!found) {
        const std::optional<bool> exists = workbook->hasSheet(sheet);
        if (exists.has_value() && !*exists) {
            compiler.fail(compiler.text("Spreadsheet.noSheet", sheet, path));
        } else {
            StopForSpreadsheet(compiler, host, compiler.text("Spreadsheet.noSheet", sheet, path));
        }
    }
    return found;
}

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

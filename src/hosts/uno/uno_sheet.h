/*
 * Ties a sheet to its document and session, so that it goes on working after the workbook object
 * that made it is gone. Cell access goes through the sheet reference, the document is needed to
 * reach the view, and errors are left in the shared session.
 */
#pragma once
// One worksheet of a Calc document.

#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>

#include <memory>

#include "hosts/spreadsheet_host.h"
#include "hosts/uno/uno_session.h"

namespace lark::uno {

class UnoSheet : public SpreadsheetSheet {
  public:
    UnoSheet(std::shared_ptr<UnoSession> session,
             css::uno::Reference<css::sheet::XSpreadsheetDocument> document,
             css::uno::Reference<css::sheet::XSpreadsheet> sheet)
        : session_(std::move(session)), document_(std::move(document)), sheet_(std::move(sheet)) {}

    // Rows and columns count from 1. Nullopt means a failure, not an empty cell.
    std::optional<CellValue> Cell(int32_t row, int32_t column) override;
    bool SetCellNumber(int32_t row, int32_t column, double value) override;
    bool SetCellText(int32_t row, int32_t column, std::string_view text) override;
    bool SetCellFormulaLocal(int32_t row, int32_t column, std::string_view formula) override;
    bool ClearCell(int32_t row, int32_t column) override;
    // Both row numbers are meant as they are before the insertion.
    bool InsertRowCopies(int32_t sourceRow, int32_t firstRow, int32_t count) override;
    bool SetVisible(bool visible) override;
    bool ActivateAndSelect(int32_t row, int32_t column) override;

  private:
    std::shared_ptr<UnoSession> session_;
    css::uno::Reference<css::sheet::XSpreadsheetDocument> document_;
    css::uno::Reference<css::sheet::XSpreadsheet> sheet_;
};

}  // namespace lark::uno

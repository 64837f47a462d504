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

    std::optional<CellValue> cell(int32_t row, int32_t column) override;
    bool setCellNumber(int32_t row, int32_t column, double value) override;
    bool setCellText(int32_t row, int32_t column, std::string_view text) override;
    bool setCellFormulaLocal(int32_t row, int32_t column, std::string_view formula) override;
    bool clearCell(int32_t row, int32_t column) override;
    bool insertRowCopies(int32_t sourceRow, int32_t firstRow, int32_t count) override;
    bool setVisible(bool visible) override;
    bool activateAndSelect(int32_t row, int32_t column) override;

  private:
    std::shared_ptr<UnoSession> session_;
    css::uno::Reference<css::sheet::XSpreadsheetDocument> document_;
    css::uno::Reference<css::sheet::XSpreadsheet> sheet_;
};

}  // namespace lark::uno

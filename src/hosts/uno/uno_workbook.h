/*
 * Pairs a Calc document with the session that converts its strings and keeps its errors. Both are
 * shared with the sheets it hands out, so a sheet may outlive the workbook object.
 */
#pragma once
// One Calc document.

#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>

#include <memory>

#include "hosts/spreadsheet_host.h"
#include "hosts/uno/uno_session.h"

namespace lark::uno {

class UnoWorkbook : public SpreadsheetWorkbook {
  public:
    UnoWorkbook(std::shared_ptr<UnoSession> session,
                css::uno::Reference<css::sheet::XSpreadsheetDocument> document)
        : session_(std::move(session)), document_(std::move(document)) {}

    // Nullopt when the office could not be asked, which is different from false.
    std::optional<bool> HasSheet(std::string_view name) override;
    // Null when the sheet is absent or the office fails.
    std::unique_ptr<SpreadsheetSheet> Sheet(std::string_view name) override;
    bool CopySheet(std::string_view source, std::string_view copyName) override;
    bool RemoveSheet(std::string_view name) override;
    bool RenameSheet(std::string_view name, std::string_view newName) override;
    bool SetAutomaticCalculation(bool automatic) override;

  private:
    std::shared_ptr<UnoSession> session_;
    css::uno::Reference<css::sheet::XSpreadsheetDocument> document_;
};

}  // namespace lark::uno

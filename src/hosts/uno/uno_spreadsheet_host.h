#pragma once
// LibreOffice Calc over a UNO connection (a pipe the user's Calc listens on).

#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>

#include <memory>

#include "hosts/spreadsheet_host.h"
#include "hosts/uno/uno_session.h"

namespace lark::uno {

class UnoSpreadsheetHost : public SpreadsheetHost {
  public:
    UnoSpreadsheetHost(const std::string& connect, const std::string& codepage);

    bool available() const override { return true; }
    bool attach() override;
    std::unique_ptr<SpreadsheetWorkbook> bindWorkbook(const std::string& path) override;
    std::unique_ptr<SpreadsheetWorkbook> activeWorkbook() override;
    std::optional<MacroResult> runMacro(const MacroName& name,
                                        const std::vector<MacroArgument>& arguments) override;
    SpreadsheetError lastError() const override { return session_->lastError; }

  private:
    css::uno::Reference<css::sheet::XSpreadsheetDocument> openDocument(const std::string& path);
    std::unique_ptr<SpreadsheetWorkbook> workbookOf(
        const css::uno::Reference<css::sheet::XSpreadsheetDocument>& document);

    std::shared_ptr<UnoSession> session_;
    // A headless office has no current document: the one the host works on is kept here.
    css::uno::Reference<css::sheet::XSpreadsheetDocument> current_;
};

}  // namespace lark::uno

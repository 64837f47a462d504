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

    std::optional<bool> hasSheet(std::string_view name) override;
    std::unique_ptr<SpreadsheetSheet> sheet(std::string_view name) override;
    bool copySheet(std::string_view source, std::string_view copyName) override;
    bool removeSheet(std::string_view name) override;
    bool renameSheet(std::string_view name, std::string_view newName) override;
    bool setAutomaticCalculation(bool automatic) override;

  private:
    std::shared_ptr<UnoSession> session_;
    css::uno::Reference<css::sheet::XSpreadsheetDocument> document_;
};

}  // namespace lark::uno

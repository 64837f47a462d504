#pragma once
// The spreadsheet host of a build without the spreadsheet application's interface: every
// call fails, and the error says that the spreadsheet is not available in this build.

#include <string>
#include <utility>

#include "hosts/spreadsheet_host.h"

namespace lark {

class UnavailableSpreadsheetHost : public SpreadsheetHost {
  public:
    UnavailableSpreadsheetHost() = default;
    // `choice`: the [Spreadsheet] host= this build cannot serve (excel away from Windows),
    // for the message.
    explicit UnavailableSpreadsheetHost(std::string choice) : choice_(std::move(choice)) {}
    bool available() const override { return false; }
    bool attach() override { return false; }
    std::unique_ptr<SpreadsheetWorkbook> bindWorkbook(const std::string&) override {
        return nullptr;
    }
    std::unique_ptr<SpreadsheetWorkbook> activeWorkbook() override { return nullptr; }
    std::optional<MacroResult> runMacro(const MacroName&,
                                        const std::vector<MacroArgument>&) override {
        return std::nullopt;
    }
    SpreadsheetError lastError() const override {
        return {SpreadsheetError::Kind::NotAvailable, choice_};
    }

  private:
    std::string choice_;
};

}  // namespace lark

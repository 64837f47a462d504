#pragma once
// The spreadsheet host of a build with the office: it loads the spreadsheet module and
// makes the module's host the first time it is used, and hands every call on to it. A
// module that cannot be loaded makes every call fail with the loader's reason. The host
// and the workbooks and sheets it hands out keep the module open; the last of them to go
// ends the module's connections to the office and closes it.

#include <memory>
#include <string>

#include "hosts/spreadsheet_host.h"
#include "hosts/spreadsheet_module/loaded_spreadsheet_module.h"

namespace lark {

class ModuleSpreadsheetHost : public SpreadsheetHost {
  public:
    ModuleSpreadsheetHost(std::string connect, std::string codepage);

    // False when the module cannot be loaded.
    bool available() const override;
    bool attach() override;
    std::unique_ptr<SpreadsheetWorkbook> bindWorkbook(const std::string& path) override;
    std::unique_ptr<SpreadsheetWorkbook> activeWorkbook() override;
    std::optional<MacroResult> runMacro(const MacroName& name,
                                        const std::vector<MacroArgument>& arguments) override;
    // No error before the first call, as the module's host has none.
    SpreadsheetError lastError() const override;

  private:
    SpreadsheetHost& host() const;

    std::string connect_;
    std::string codepage_;
    mutable std::shared_ptr<LoadedSpreadsheetModule> module_;  // opened on first use
    mutable std::unique_ptr<SpreadsheetHost> host_;  // made on first use, ended before module_
};

}  // namespace lark

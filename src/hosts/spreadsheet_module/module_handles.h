#pragma once
// The workbooks and sheets of the spreadsheet module as the program holds them: each keeps
// the module open while it lives (a handle may outlive the host that made it) and hands
// every call on to the module's own.

#include <memory>

#include "hosts/spreadsheet_host.h"
#include "hosts/spreadsheet_module/loaded_spreadsheet_module.h"

namespace lark {

// nullptr for nullptr.
std::unique_ptr<SpreadsheetWorkbook> HeldWorkbook(std::shared_ptr<LoadedSpreadsheetModule> module,
                                                  std::unique_ptr<SpreadsheetWorkbook> workbook);
std::unique_ptr<SpreadsheetSheet> HeldSheet(std::shared_ptr<LoadedSpreadsheetModule> module,
                                            std::unique_ptr<SpreadsheetSheet> sheet);

}  // namespace lark

// A build without the office's SDK: the spreadsheet is not available.

#include "hosts/spreadsheet_factory.h"
#include "hosts/unavailable_spreadsheet.h"

namespace lark {

std::unique_ptr<SpreadsheetHost> MakeSpreadsheetHost(const SpreadsheetSettings& settings) {
    return std::make_unique<UnavailableSpreadsheetHost>(
        settings.host == kExcelSpreadsheet ? settings.host : std::string());
}

}  // namespace lark

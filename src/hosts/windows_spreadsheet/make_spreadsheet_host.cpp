// Windows: Excel through automation. This build has no Windows LibreOffice SDK, so Calc
// is reported as not available.

#include "foundation/windows_code_page.h"
#include "hosts/com/excel_host.h"
#include "hosts/spreadsheet_factory.h"
#include "hosts/unavailable_spreadsheet.h"

namespace lark {

std::unique_ptr<SpreadsheetHost> MakeSpreadsheetHost(const SpreadsheetSettings& settings) {
    if (settings.host != kExcelSpreadsheet) {
        return std::make_unique<UnavailableSpreadsheetHost>();
    }
    return std::make_unique<com::ExcelSpreadsheetHost>(CodePageNumber(settings.codepage),
                                                       settings.busyLimit);
}

}  // namespace lark

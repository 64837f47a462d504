#pragma once
// A workbook and a worksheet of the user's Excel, as the spreadsheet host hands them out.

#ifdef _WIN32

#include <memory>

#include "hosts/com/dispatch_object.h"
#include "hosts/com/excel_state.h"
#include "hosts/spreadsheet_host.h"

namespace lark::com {

std::unique_ptr<SpreadsheetWorkbook> MakeExcelWorkbook(std::shared_ptr<ExcelState> state,
                                                       DispatchObject workbook);
std::unique_ptr<SpreadsheetSheet> MakeExcelSheet(std::shared_ptr<ExcelState> state,
                                                 DispatchObject sheet);

}  // namespace lark::com

#endif

#pragma once
// What the workbook functions and the spreadsheet commands share: the compiler's spreadsheet
// host, stopping the run with a message that says why a spreadsheet call failed, and opening
// a named sheet of a workbook.

#include <memory>
#include <string>
#include <string_view>

#include "compiler/call_context.h"
#include "hosts/spreadsheet_host.h"

namespace lark {

// The spreadsheet of the compiler's hosts; a host that is not available when there is none.
SpreadsheetHost& SpreadsheetOf(CallContext context);

// Stops the run after a failed spreadsheet call. `message` says what was being done; the
// host's error decides the rest: not available in this build, not running (Messages.s8), a
// locked workbook, or the application's own words added in brackets.
void StopForSpreadsheet(CallContext context, const SpreadsheetHost& host,
                        const std::string& message);

// The sheet of the workbook at `path` (bound or opened by the host); nullptr when that
// failed, and then the run is stopped with a message naming the workbook or the sheet.
std::unique_ptr<SpreadsheetSheet> OpenWorkbookSheet(CallContext context, SpreadsheetHost& host,
                                                    const std::string& path,
                                                    std::string_view sheet);

// A cell's value as a text of the compiler: numbers in the evaluator's form.
std::string CellValueText(const CellValue& value);

}  // namespace lark

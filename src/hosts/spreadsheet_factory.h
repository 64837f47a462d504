#pragma once
// The spreadsheet host of this build, as [Spreadsheet] host= chooses: LibreOffice Calc over
// UNO when the office's SDK was found at build time, Excel through its automation interface
// on Windows; a choice this build cannot serve gives the host that reports the spreadsheet
// as not available.

#include <memory>
#include <string>

#include "hosts/spreadsheet_host.h"
#include "hosts/spreadsheet_settings.h"

namespace lark {

// The connection when Larkspire.ini names none: a pipe is the user's own, a port is not.
inline constexpr const char* kDefaultSpreadsheetConnect = "pipe,name=larkspire";

std::unique_ptr<SpreadsheetHost> MakeSpreadsheetHost(const SpreadsheetSettings& settings);

}  // namespace lark

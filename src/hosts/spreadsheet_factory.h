#pragma once
// The spreadsheet host of this build: LibreOffice Calc over UNO when the office's SDK was
// found at build time, otherwise the host that reports the spreadsheet as not available.

#include <memory>
#include <string>

#include "hosts/spreadsheet_host.h"

namespace lark {

// The connection when Larkspire.ini names none: a pipe is the user's own, a port is not.
inline constexpr const char* kDefaultSpreadsheetConnect = "pipe,name=larkspire";

// `connect` is a UNO connection description such as "pipe,name=larkspire"; `codepage` the
// iconv name of the core's code page (WINDOWS-1250).
std::unique_ptr<SpreadsheetHost> MakeSpreadsheetHost(const std::string& connect,
                                                     const std::string& codepage);

}  // namespace lark

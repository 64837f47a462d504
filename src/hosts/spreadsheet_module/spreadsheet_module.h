#pragma once
// LibreOffice Calc's host lives in a module of its own, larkspire-spreadsheet.so beside the
// executable (../lib/larkspire/modules when installed), which links the office's UNO libraries:
// a run that drives no spreadsheet loads none of them.

#include "hosts/spreadsheet_host.h"

namespace lark {

inline constexpr const char* kSpreadsheetModule = "larkspire-spreadsheet.so";
inline constexpr const char* kMakeSpreadsheetHostEntry = "LarkspireMakeSpreadsheetHost";
inline constexpr const char* kEndSpreadsheetModuleEntry = "LarkspireEndSpreadsheetModule";

// The module's entry points, with C linkage so that they can be looked up by name. The
// first makes a new host on the UNO connection `connect` for texts in the iconv code page
// `codepage`; the caller owns it.
extern "C" {
using MakeSpreadsheetHostEntry = SpreadsheetHost* (*)(const char* connect, const char* codepage);
// The last call before the module is closed, once no host, workbook or sheet of it is left:
// it ends what the module started of the office's runtime, so that none of its threads is
// still running when the program goes on to exit.
using EndSpreadsheetModuleEntry = void (*)();
}

}  // namespace lark

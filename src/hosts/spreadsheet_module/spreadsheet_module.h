#pragma once
// LibreOffice Calc's host lives in a module of its own, larkspire-spreadsheet.so beside the
// executable (../lib/larkspire when installed), which links the office's UNO libraries:
// a run that drives no spreadsheet loads none of them.

#include "hosts/spreadsheet_host.h"

namespace lark {

inline constexpr const char* kSpreadsheetModule = "larkspire-spreadsheet.so";
inline constexpr const char* kMakeSpreadsheetHostEntry = "LarkspireMakeSpreadsheetHost";

// The module's one entry point, with C linkage so that it can be looked up by name: a new
// host on the UNO connection `connect` for texts in the iconv code page `codepage`; the
// caller owns it.
extern "C" {
using MakeSpreadsheetHostEntry = SpreadsheetHost* (*)(const char* connect, const char* codepage);
}

}  // namespace lark

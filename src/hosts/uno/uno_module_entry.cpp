// The entry point of the spreadsheet module, larkspire-spreadsheet.so
// (hosts/spreadsheet_module/spreadsheet_module.h).

#include "hosts/spreadsheet_module/spreadsheet_module.h"
#include "hosts/uno/uno_spreadsheet_host.h"

extern "C" __attribute__((visibility("default"))) lark::SpreadsheetHost*
LarkspireMakeSpreadsheetHost(const char* connect, const char* codepage) {
    return new lark::uno::UnoSpreadsheetHost(connect, codepage);
}

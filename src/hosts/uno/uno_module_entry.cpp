// The entry points of the spreadsheet module, larkspire-spreadsheet.so
// (hosts/spreadsheet_module/spreadsheet_module.h).

#include "hosts/spreadsheet_module/spreadsheet_module.h"
#include "hosts/uno/uno_local_context.h"
#include "hosts/uno/uno_spreadsheet_host.h"

extern "C" __attribute__((visibility("default"))) lark::SpreadsheetHost*
LarkspireMakeSpreadsheetHost(const char* connect, const char* codepage) {
    return new lark::uno::UnoSpreadsheetHost(connect, codepage);
}

// Each host's connection has ended with the host, its workbooks and sheets; what is left of
// the office's runtime in this process is the local component context.
extern "C" __attribute__((visibility("default"))) void LarkspireEndSpreadsheetModule() {
    lark::uno::EndLocalContext();
}

/*
 * Looks up the configured spreadsheet connection, trimming it before the empty test so that a
 * blank value also gives the default.
 */
#include "hosts/spreadsheet_settings.h"

#include "foundation/ini_file.h"
#include "foundation/text.h"
#include "hosts/spreadsheet_factory.h"

namespace lark {

std::string SpreadsheetConnection(const std::string& settingsIniPath) {
    const std::string connect = Trim(ReadIniString("Spreadsheet", "connect", settingsIniPath));
    return connect.empty() ? kDefaultSpreadsheetConnect : connect;
}

}  // namespace lark

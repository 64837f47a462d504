#pragma once
// The UNO connection on which the spreadsheet application listens: [Spreadsheet] connect=
// of Larkspire.ini, a pipe named larkspire when the setting is missing or empty.

#include <string>

namespace lark {

std::string SpreadsheetConnection(const std::string& settingsIniPath);

}  // namespace lark

#pragma once
// How the desk applications are reached, from Larkspire.ini: [Spreadsheet] host= (excel,
// the default on Windows, or calc, the default elsewhere), [Spreadsheet] connect= (the UNO
// connection on which Calc listens, a pipe named larkspire when missing or empty) and
// [Automation] busyWait= (the seconds a call that Excel, AutoCAD or MicroStation rejects as
// busy is tried again, 30 when missing).

#include <chrono>
#include <string>

namespace lark {

inline constexpr const char* kExcelSpreadsheet = "excel";
inline constexpr const char* kCalcSpreadsheet = "calc";

struct SpreadsheetSettings {
    std::string host;      // kExcelSpreadsheet or kCalcSpreadsheet, in lower case
    std::string connect;   // Calc's connection
    std::string codepage;  // the core's code page, as iconv names it
    std::chrono::milliseconds busyLimit{};
};

std::string SpreadsheetConnection(const std::string& settingsIniPath);
std::chrono::milliseconds AutomationBusyLimit(const std::string& settingsIniPath);
SpreadsheetSettings ReadSpreadsheetSettings(const std::string& settingsIniPath,
                                            const std::string& codepage);

}  // namespace lark

#include "hosts/spreadsheet_settings.h"

#include <cstdlib>

#include "foundation/ini_file.h"
#include "foundation/text.h"
#include "hosts/spreadsheet_factory.h"

namespace lark {

namespace {

#ifdef _WIN32
constexpr const char* kPlatformSpreadsheet = kExcelSpreadsheet;
#else
constexpr const char* kPlatformSpreadsheet = kCalcSpreadsheet;
#endif
constexpr long kDefaultBusySeconds = 30;

}  // namespace

std::string SpreadsheetConnection(const std::string& settingsIniPath) {
    const std::string connect = Trim(ReadIniString("Spreadsheet", "connect", settingsIniPath));
    return connect.empty() ? kDefaultSpreadsheetConnect : connect;
}

std::chrono::milliseconds AutomationBusyLimit(const std::string& settingsIniPath) {
    const std::string written = Trim(ReadIniString("Automation", "busyWait", settingsIniPath));
    char* end = nullptr;
    const long seconds = std::strtol(written.c_str(), &end, 10);
    const bool valid = !written.empty() && *end == '\0' && seconds >= 0 && seconds <= 3600;
    return std::chrono::seconds(valid ? seconds : kDefaultBusySeconds);
}

SpreadsheetSettings ReadSpreadsheetSettings(const std::string& settingsIniPath,
                                            const std::string& codepage) {
    std::string host = Trim(ReadIniString("Spreadsheet", "host", settingsIniPath));
    for (char& c : host) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (host != kExcelSpreadsheet && host != kCalcSpreadsheet) {
        host = kPlatformSpreadsheet;
    }
    return {host, SpreadsheetConnection(settingsIniPath), codepage,
            AutomationBusyLimit(settingsIniPath)};
}

}  // namespace lark

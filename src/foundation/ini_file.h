#pragma once
// Reading and writing one value of an INI file, with the semantics of the Windows
// private-profile routines: section and key names compared without regard to case,
// the first match wins, the value trimmed and one pair of surrounding quotes removed.

#include <string>
#include <string_view>
#include <vector>

namespace lark {

constexpr size_t kIniValueMax = 127;

// The value, cut to 127 bytes; "" when the file, the section or the key is missing.
std::string ReadIniString(std::string_view section, std::string_view key, const std::string& file);

// The same without the length limit, for configuration files of our own whose values
// (folders) may be longer than the private-profile buffer.
std::string ReadIniValue(std::string_view section, std::string_view key, const std::string& file);

// Creates the file, the section and the key as needed and keeps every other line of the
// file as it was. The file is replaced whole (whole_file_write.h), so it is never seen
// empty or half written. Returns "1" on success and "0" on failure.
std::string WriteIniString(std::string_view section, std::string_view key, std::string_view value,
                           const std::string& file);

struct IniSetting {
    std::string key;
    std::string value;
};

// Several keys of one section in one replacement of the file, in the order given.
std::string WriteIniStrings(std::string_view section, const std::vector<IniSetting>& settings,
                            const std::string& file);

}  // namespace lark

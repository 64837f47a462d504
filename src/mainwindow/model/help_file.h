#pragma once
// The user guide of the program folder, in the language of the settings file.

#include <string>

namespace lark {

// programDir/guide/hu/index.html when `languageSetting` is exactly "Hungarian" and that
// page is there, programDir/guide/en/index.html otherwise.
std::string HelpFilePath(const std::string& programDir, const std::string& languageSetting);

}  // namespace lark

#pragma once
// The help file of the program folder, in the language of the settings file.

#include <string>

namespace lark {

// programDir/LarkspireHU.chm when `languageSetting` is exactly "Hungarian",
// programDir/LarkspireEN.chm otherwise.
std::string HelpFilePath(const std::string& programDir, const std::string& languageSetting);

}  // namespace lark

/*
 * Chooses the guide page by looking for the Hungarian one on disk; the English path is returned
 * without checking that it exists.
 */
#include "mainwindow/model/help_file.h"

#include "foundation/path_separator.h"

#include <filesystem>

namespace lark {

std::string HelpFilePath(const std::string& programDir, const std::string& languageSetting) {
    const std::string hungarian = InFolder(programDir, "guide/hu/index.html");
    std::error_code error;
    if (languageSetting == "Hungarian" && std::filesystem::is_regular_file(hungarian, error)) {
        return hungarian;
    }
    return InFolder(programDir, "guide/en/index.html");
}

}  // namespace lark

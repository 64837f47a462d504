#include "app/select_option.h"

#include <filesystem>

#include "foundation/ini_file.h"
#include "foundation/path_separator.h"
#include "foundation/program_folders.h"

namespace lark {

void RememberSelection(const std::string& file) {
    const ProgramFolders folders = FindProgramFolders();
    const std::string settings = InFolder(folders.configDir, "Larkspire.ini");
    std::error_code error;
    if (!folders.error.empty() || !std::filesystem::is_regular_file(settings, error)) {
        return;
    }
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    if (!error) {
        WriteIniString("Position", "LastFile", absolute.lexically_normal().string(), settings);
    }
}

}  // namespace lark

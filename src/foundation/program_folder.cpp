#include "foundation/program_folder.h"

#include <cstdlib>
#include <filesystem>

namespace lark {

namespace {

std::string WithoutTrailingSeparators(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

}  // namespace

std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return "";
    }
    return executable.parent_path().string();
}

std::string ProgramFolder() {
    const char* home = std::getenv("LARKSPIRE_HOME");
    if (home != nullptr && *home != '\0') {
        return WithoutTrailingSeparators(home);
    }
    return WithoutTrailingSeparators(ExecutableFolder());
}

}  // namespace lark

/*
 * Chooses the folders for read-only and writable files by testing, in a fixed order, the
 * environment, the executable's folder and the installed share folder. Just the installed case
 * separates the two folders and fills the user's one. Problems there are returned as text in the
 * result, with the folders found so far still set.
 */
#include "foundation/program_folders.h"

#include <unistd.h>
#include <filesystem>

#include "foundation/program_folder.h"

namespace lark {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSettingsName = "Larkspire.ini";

bool HoldsSettings(const fs::path& folder) {
    std::error_code error;
    return fs::is_regular_file(folder / kSettingsName, error);
}

std::string WithoutTrailingSeparators(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

// Copies to a temporary name first and renames it into place, so that an interrupted
// copy never leaves a half-written settings file that the next start would take.
std::string CopyWhole(const fs::path& from, const fs::path& to) {
    // The process id keeps two programs starting at once from writing the same partial file. It
    // lies beside the target because a rename can't cross file systems.
    const fs::path partial = to.string() + ".part" + std::to_string(::getpid());
    std::error_code error;
    fs::copy_file(from, partial, fs::copy_options::overwrite_existing, error);
    if (!error) {
        fs::rename(partial, to, error);
    }
    if (error) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        return to.string() + ": " + error.message();
    }
    return "";
}

}  // namespace

const std::vector<std::string>& WritableProgramFiles() {
    static const std::vector<std::string> files{kSettingsName, "mx.ini", "registry.ini"};
    return files;
}

std::string UserConfigFolder(const EnvironmentLookup& environment) {
    const std::string xdg = environment("XDG_CONFIG_HOME");
    // The base directory specification ignores a relative path.
    if (!xdg.empty() && xdg.front() == '/') {
        return WithoutTrailingSeparators(xdg) + "/larkspire";
    }
    const std::string home = environment("HOME");
    if (home.empty()) {
        return "";
    }
    return WithoutTrailingSeparators(home) + "/.config/larkspire";
}

// Stops at the first failure. Files copied before it stay, and a later call skips them and goes on
// with those still missing.
std::string SeedConfigFolder(const std::string& configDir, const std::string& installedDir) {
    std::error_code error;
    fs::create_directories(configDir, error);
    if (error) {
        return configDir + ": " + error.message();
    }
    for (const std::string& name : WritableProgramFiles()) {
        const fs::path target = fs::path(configDir) / name;
        const fs::path source = fs::path(installedDir) / name;
        // An existing target is never overwritten, so the user's changes survive later starts; a
        // file that the installation lacks is passed over without an error.
        if (fs::exists(target, error) || !fs::is_regular_file(source, error)) {
            continue;
        }
        std::string failed = CopyWhole(source, target);
        if (!failed.empty()) {
            return failed;
        }
    }
    return "";
}

ProgramFolders FindProgramFolders(const std::string& executableDir,
                                  const EnvironmentLookup& environment) {
    const std::string home = environment("LARKSPIRE_HOME");
    // Taken without looking for the settings file, and nothing is copied: both roles fall to this
    // one folder.
    if (!home.empty()) {
        const std::string folder = WithoutTrailingSeparators(home);
        return {folder, folder, ""};
    }
    const fs::path executable(executableDir);
    // For "/opt/x/bin" this is "/opt/x/share/larkspire". It needs `executableDir` without a
    // trailing separator, since parent_path() would then remove only the separator.
    const fs::path installed = executable.parent_path() / "share" / "larkspire";
    // Settings beside the executable win even when an installed copy exists, so a build tree never
    // touches the user's configuration.
    if (HoldsSettings(executable) || !HoldsSettings(installed)) {
        return {executableDir, executableDir, ""};
    }
    ProgramFolders folders{installed.lexically_normal().string(), UserConfigFolder(environment),
                           ""};
    if (folders.configDir.empty()) {
        folders.error = "HOME is not set: the configuration folder cannot be found";
        return folders;
    }
    folders.error = SeedConfigFolder(folders.configDir, folders.programDir);
    return folders;
}

ProgramFolders FindProgramFolders() {
    return FindProgramFolders(ExecutableFolder(), SystemEnvironmentValue);
}

}  // namespace lark

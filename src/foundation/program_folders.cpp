#include "foundation/program_folders.h"

#include <unistd.h>
#include <filesystem>

#include "foundation/ini_file.h"
#include "foundation/locale_language.h"
#include "foundation/program_folder.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include "foundation/windows_text.h"
#endif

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
    const fs::path partial = to.string() + ".part" + std::to_string(::getpid());
    std::error_code error;
    fs::copy_file(from, partial, fs::copy_options::overwrite_existing, error);
    // The installed copy is read-only; the user's own is the user's to change.
    if (!error) {
        fs::permissions(partial, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, error);
    }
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

#ifdef _WIN32
constexpr const char* kWindowsDefaultsFolder = "defaults";

std::string DocumentsFolder() {
    PWSTR path = nullptr;
    std::string folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path))) {
        folder = AnsiFromWide(path);
    }
    ::CoTaskMemFree(path);
    return folder;
}
#endif

// A new user's project lies among the user's data (Documents\Larkspire on Windows,
// $XDG_DATA_HOME/larkspire elsewhere), not among the program's settings: the relative
// project folder of an mx.ini just copied is made absolute there. A project folder that
// is not there yet gets the demo sources of the program folder in its inputs, to start
// from.
std::string PlaceDefaultProject(const std::string& mxIni, const std::string& programDir,
                                const std::string& dataDir) {
    const std::string folder = ReadIniValue("Project", "folder", mxIni);
    if (folder.empty() || fs::path(folder).is_absolute() || dataDir.empty()) {
        return "";
    }
    const fs::path project = fs::path(dataDir) / folder;
    if (WriteIniString("Project", "folder", project.string(), mxIni) == "0") {
        return mxIni + ": the project folder cannot be written";
    }
    std::error_code error;
    const fs::path demo = fs::path(programDir) / "demo";
    if (fs::exists(project, error) || !fs::is_directory(demo, error)) {
        return "";
    }
    // The demo is a help, not a need: a copy that fails leaves the start to go on.
    fs::create_directories(project / "inputs", error);
    for (const fs::directory_entry& entry : fs::directory_iterator(demo, error)) {
        if (entry.is_regular_file(error)) {
            fs::copy_file(entry.path(), project / "inputs" / entry.path().filename(), error);
        }
    }
    return "";
}

// An installation: the read-only files in `programDir`, the writable ones in the user's
// configuration folder, filled from `defaultsDir` where they are missing.
ProgramFolders InstalledFolders(const std::string& programDir, const std::string& defaultsDir,
                                const EnvironmentLookup& environment, FolderUse use) {
    ProgramFolders folders{programDir, UserConfigFolder(environment), ""};
    if (use == FolderUse::LookOnly) {
        return folders;
    }
    if (folders.configDir.empty()) {
#ifdef _WIN32
        folders.error = "APPDATA is not set: the configuration folder cannot be found";
#else
        folders.error = "HOME is not set: the configuration folder cannot be found";
#endif
        return folders;
    }
    const fs::path mxIni = fs::path(folders.configDir) / "mx.ini";
    std::error_code missing;
    const bool firstStart = !fs::exists(mxIni, missing);
    folders.error = SeedConfigFolder(folders.configDir, defaultsDir, environment);
    if (folders.error.empty() && firstStart) {
        folders.error =
            PlaceDefaultProject(mxIni.string(), programDir, UserDataFolder(environment));
    }
    return folders;
}

}  // namespace

const std::vector<std::string>& WritableProgramFiles() {
    static const std::vector<std::string> files{kSettingsName, "mx.ini", "registry.ini"};
    return files;
}

std::string UserConfigFolder(const EnvironmentLookup& environment) {
#ifdef _WIN32
    // Windows keeps a program's settings in the user's roaming application data.
    std::string appData = environment("APPDATA");
    while (appData.size() > 3 && (appData.back() == '\\' || appData.back() == '/')) {
        appData.pop_back();
    }
    if (!appData.empty()) {
        return appData + "\\Larkspire";
    }
#endif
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

std::string UserDataFolder(const EnvironmentLookup& environment) {
#ifdef _WIN32
    (void)environment;
    const std::string documents = DocumentsFolder();
    return documents.empty() ? "" : documents + "\\Larkspire";
#else
    const std::string xdg = environment("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') {
        return WithoutTrailingSeparators(xdg) + "/larkspire";
    }
    const std::string home = environment("HOME");
    if (home.empty()) {
        return "";
    }
    return WithoutTrailingSeparators(home) + "/.local/share/larkspire";
#endif
}

std::string SettingsFileToRead(const ProgramFolders& folders) {
    const fs::path own = fs::path(folders.configDir) / kSettingsName;
    std::error_code error;
    if (folders.configDir == folders.programDir || fs::exists(own, error)) {
        return own.string();
    }
#ifdef _WIN32
    const fs::path defaults = fs::path(folders.programDir) / kWindowsDefaultsFolder / kSettingsName;
    if (fs::exists(defaults, error)) {
        return defaults.string();
    }
#endif
    return (fs::path(folders.programDir) / kSettingsName).string();
}

std::string SeedConfigFolder(const std::string& configDir, const std::string& installedDir,
                             const EnvironmentLookup& environment) {
    std::error_code error;
    fs::create_directories(configDir, error);
    if (error) {
        return configDir + ": " + error.message();
    }
    for (const std::string& name : WritableProgramFiles()) {
        const fs::path target = fs::path(configDir) / name;
        const fs::path source = fs::path(installedDir) / name;
        if (fs::exists(target, error) || !fs::is_regular_file(source, error)) {
            continue;
        }
        std::string failed = CopyWhole(source, target);
        if (!failed.empty()) {
            return failed;
        }
#ifndef _WIN32
        // The first settings speak the user's language; later ones are the user's own. On
        // Windows the locale is no environment variable: the installed settings' language
        // stands.
        const std::string language = LanguageOfLocale(environment);
        if (name == kSettingsName &&
            ReadIniValue("Language", "lang", target.string()) != language &&
            WriteIniString("Language", "lang", language, target.string()) == "0") {
            return target.string() + ": the language cannot be written";
        }
#else
        (void)environment;
#endif
    }
    return "";
}

ProgramFolders FindProgramFolders(const std::string& executableDir,
                                  const EnvironmentLookup& environment, FolderUse use) {
    const std::string home = environment("LARKSPIRE_HOME");
    if (!home.empty()) {
        const std::string folder = WithoutTrailingSeparators(home);
        return {folder, folder, ""};
    }
    const fs::path executable(executableDir);
    if (HoldsSettings(executable)) {
        return {executableDir, executableDir, ""};
    }
#ifdef _WIN32
    // Installed on Windows, the read-only files are beside the executable in the program
    // folder, and the writable ones' first copies in its folder "defaults".
    const fs::path defaults = executable / kWindowsDefaultsFolder;
    if (HoldsSettings(defaults)) {
        return InstalledFolders(executableDir, defaults.string(), environment, use);
    }
#endif
    const fs::path installed = executable.parent_path() / "share" / "larkspire";
    if (!HoldsSettings(installed)) {
        return {executableDir, executableDir, ""};
    }
    const std::string programDir = installed.lexically_normal().string();
    return InstalledFolders(programDir, programDir, environment, use);
}

ProgramFolders FindProgramFolders(FolderUse use) {
    return FindProgramFolders(ExecutableFolder(), SystemEnvironmentValue, use);
}

}  // namespace lark

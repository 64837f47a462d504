#pragma once
// Where the program's files are. A build tree and LARKSPIRE_HOME keep everything in one
// folder. An installed program keeps its read-only files (language files, the user
// guide) in share/larkspire beside its bin folder, and the files it writes
// (Larkspire.ini, mx.ini, registry.ini) in the user's configuration folder,
// $XDG_CONFIG_HOME/larkspire, which it fills from the installed copies on first start: the
// settings' language then follows the user's locale, and a new user's default project
// lies among the user's data, in $XDG_DATA_HOME/larkspire, with the demo sources in its
// inputs. A user whose mx.ini names another place keeps it.
// On Windows an installed program keeps its read-only files beside the executable and the
// first copies of the writable ones in its folder "defaults"; the writable ones live in
// %APPDATA%\Larkspire, and a new user's default project in Documents\Larkspire.

#include <string>
#include <vector>

#include "foundation/environment.h"

namespace lark {

struct ProgramFolders {
    std::string programDir;  // the read-only files, no trailing separator
    std::string configDir;   // the writable files; the same folder outside an installation
    std::string error;       // why the configuration folder could not be prepared
};

// The files an installed program copies into the configuration folder.
const std::vector<std::string>& WritableProgramFiles();

// The folders for an executable in `executableDir`: LARKSPIRE_HOME when it is set; the
// executable's folder when Larkspire.ini is there (a build tree); share/larkspire beside
// the executable's folder when it holds Larkspire.ini (an installation, also an unpacked
// package anywhere), with the configuration folder prepared; otherwise the executable's
// folder, whose missing Larkspire.ini the start-up then reports.
// With FolderUse::LookOnly nothing is created or copied: the folders as they would be, for
// a start that must write nothing (the help, a refused command line).
enum class FolderUse { Prepare, LookOnly };
ProgramFolders FindProgramFolders(const std::string& executableDir,
                                  const EnvironmentLookup& environment,
                                  FolderUse use = FolderUse::Prepare);

// FindProgramFolders for this process.
ProgramFolders FindProgramFolders(FolderUse use = FolderUse::Prepare);

// The settings file to read: the configuration folder's, or while it has none yet, the
// installed copy it will be made from.
std::string SettingsFileToRead(const ProgramFolders& folders);

// $XDG_CONFIG_HOME/larkspire, or $HOME/.config/larkspire when it is not set; "" when
// neither is set. On Windows %APPDATA%\Larkspire first.
std::string UserConfigFolder(const EnvironmentLookup& environment);

// $XDG_DATA_HOME/larkspire, or $HOME/.local/share/larkspire when it is not set; "" when
// neither is set. On Windows the Documents folder's Larkspire.
std::string UserDataFolder(const EnvironmentLookup& environment);

// Creates `configDir` when needed and copies each writable file that is missing there
// from `installedDir`. A file is copied whole or not at all. A settings file just copied
// takes the language of the user's locale. "" on success, otherwise what went wrong.
std::string SeedConfigFolder(const std::string& configDir, const std::string& installedDir,
                             const EnvironmentLookup& environment);

}  // namespace lark

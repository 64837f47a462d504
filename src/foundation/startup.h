#pragma once
// Program start: the checks of the installation and the values every run reads.

#include <string>

#include "foundation/program_folders.h"
#include "foundation/session.h"

namespace lark {

class Registry;

struct StartupResult {
    bool ok = true;
    std::string message{};  // what to show when !ok
    // What to say once at a start that goes on (a language file that cannot be used, whose
    // place the built-in English texts take); "" for nothing.
    std::string notice{};
};

// The iconv name of the code page setting: "" is Windows-1250, a number such as 1252 a
// Windows code page, anything else an iconv name.
std::string CodepageName(const std::string& setting);

// The settings file and the language file must exist, and MX must be set up.
StartupResult InitialiseSession(Session& session, const ProgramFolders& folders,
                                Registry& registry);
// The same with every file in one folder.
StartupResult InitialiseSession(Session& session, const std::string& programDir,
                                Registry& registry);

}  // namespace lark

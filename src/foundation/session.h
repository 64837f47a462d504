#pragma once
// What start-up fills once and everything after it reads: the program's files, the MX
// project and macro folders, and the save settings.

#include <string>

#include "foundation/language.h"
#include "foundation/text_on_first_use.h"

namespace lark {

struct Session {
    std::string programDir;        // the read-only files (ProgramFolders), no separator
    std::string configDir;         // the files the program writes; programDir outside an
                                   // installation
    std::string settingsIniPath;   // configDir/Larkspire.ini
    std::string languageFilePath;  // programDir/<Language.lang>.lng
    LanguageTexts texts;
    std::string codepage = "WINDOWS-1250";  // of every text inside; [Language] codepage=

    std::string projectDir;  // the MX project folder with a trailing separator
    std::string privateMacrosDir;
    std::string projectMacrosDir;
    std::string publicMacrosDir;
    // The command line of the running MX engine (mosseng.exe), "" when none runs; read from
    // the process table when a run first asks for it.
    TextOnFirstUse mossengCommandLine;

    std::string saveOnePath;    // projectDir + Files.inpf + ".inp"
    std::string saveSepPrefix;  // Files.comp, "compiled_" by default
    bool saveOneOn = false;
    bool saveSepOn = false;
    bool cmdLineMode = false;
};

}  // namespace lark

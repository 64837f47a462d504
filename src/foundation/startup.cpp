/*
 * Fills a Session at program start, one step after another, and stops at the first check that
 * fails with a message to show. The order matters: the folders give the path of the settings file,
 * the settings name the language file, and the texts loaded from it supply the message of the last
 * check. After a failure the session keeps what was filled up to that point and the rest stays as
 * it was.
 */
#include "foundation/startup.h"

#include "foundation/path_separator.h"

#include <filesystem>

#include "foundation/ini_file.h"
#include "foundation/registry.h"

namespace lark {

namespace {

bool FileExists(const std::string& path) {
    // With an error_code the test does not throw: a path that cannot be examined counts as
    // missing, and so does a folder.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string CodepageName(const std::string& setting) {
    if (setting.empty()) {
        return "WINDOWS-1250";
    }
    // "1252" is all digits and becomes "WINDOWS-1252"; "ISO-8859-2" has other characters too and
    // passes through unchanged.
    const bool number = setting.find_first_not_of("0123456789") == std::string::npos;
    return number ? "WINDOWS-" + setting : setting;
}

StartupResult InitialiseSession(Session& session, const std::string& programDir,
                                Registry& registry) {
    return InitialiseSession(session, ProgramFolders{programDir, programDir, ""}, registry);
}

StartupResult InitialiseSession(Session& session, const ProgramFolders& folders,
                                Registry& registry) {
    const std::string& programDir = folders.programDir;
    session.programDir = programDir;
    session.configDir = folders.configDir;
    if (!folders.error.empty()) {
        return {false, "The configuration folder cannot be prepared: " + folders.error};
    }
    session.settingsIniPath = InFolder(folders.configDir, "Larkspire.ini");
    if (!FileExists(session.settingsIniPath)) {
        return {false, "File not found: " + session.settingsIniPath};
    }
    session.languageFilePath =
        InFolder(programDir, ReadIniString("Language", "lang", session.settingsIniPath) + ".lng");
    if (!FileExists(session.languageFilePath)) {
        return {false, "File not found: " + session.languageFilePath};
    }
    session.texts = LanguageTexts(session.languageFilePath);
    session.codepage = CodepageName(ReadIniString("Language", "codepage", session.settingsIniPath));
    const std::string foundation = registry.ReadRegValue(
        RegRoot::CurrentUser, "Software\\Infrasoft\\Foundation", "Foundation");
    if (foundation == "None") {
        return {false, session.texts.text("Messages.s6")};
    }
    return {};
}

}  // namespace lark

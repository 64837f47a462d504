#include "foundation/startup.h"

#include "foundation/path_separator.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "foundation/builtin_texts.h"
#include "foundation/ini_cache.h"
#include "foundation/ini_file.h"
#include "foundation/project_path.h"
#include "foundation/registry.h"
#include "foundation/text.h"

namespace lark {

namespace {

bool FileExists(const std::string& path) {
    // With an error_code the test does not throw: a path that cannot be examined counts as
    // missing, and so does a folder.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// What is wrong with a settings file that names no language: it cannot be read, it is
// empty, or it is damaged (binary, cut short) or no settings file at all. In the built-in
// texts, since no language is known.
std::string SettingsFault(const std::string& path) {
    const LanguageTexts builtin;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return builtin.text("Startup.settingsUnreadable", path, std::strerror(errno));
    }
    if (in.peek() == std::ifstream::traits_type::eof()) {
        return builtin.text("Startup.settingsEmpty", path);
    }
    return builtin.text("Startup.settingsNoLanguage", path);
}

// "" when the language file holds texts of the program; else why it cannot be used. A
// file cut short still serves what it holds; the built-in texts fill in the rest.
std::string LanguageFileFault(const Session& session) {
    const std::shared_ptr<const IniDocument> document = CachedIniDocument(session.languageFilePath);
    if (document == nullptr) {
        return session.texts.text("Startup.languageUnreadable", session.languageFilePath);
    }
    std::string section;
    for (const IniLine& line : BuiltinTexts().lines()) {
        if (std::optional<std::string> header = IniSectionName(line.text)) {
            section = std::move(*header);
        } else if (const std::optional<IniEntry> entry = ParseIniEntry(line.text);
                   entry && document->value(section, entry->key)) {
            return "";
        }
    }
    return session.texts.text("Startup.languageNoTexts", session.languageFilePath);
}

// The saved copies of the compiled input are named by [Files] inpf (the combined file) and
// comp (the prefix of the separate ones), which the program deletes and rewrites in the
// project folder on every run: a name, never a path that could lead elsewhere.
bool IsSavedFileName(std::string_view value) {
    return value.find_first_of("/\\:") == std::string_view::npos && value != ".." &&
           !HasControlByte(value);
}

std::optional<std::string> SavedFileNameRefusal(const Session& session) {
    for (const char* key : {"inpf", "comp"}) {
        const std::string value = ReadIniString("Files", key, session.settingsIniPath);
        if (!IsSavedFileName(value)) {
            return session.texts.text("Messages.savedFileName",
                                      std::string(key) + "=" + EscapeControlBytes(value),
                                      session.settingsIniPath);
        }
    }
    return std::nullopt;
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
    const std::string language = ReadIniString("Language", "lang", session.settingsIniPath);
    if (language.empty()) {
        return {false, SettingsFault(session.settingsIniPath)};
    }
    session.languageFilePath = InFolder(programDir, language + ".lng");
    if (!FileExists(session.languageFilePath)) {
        return {false, "File not found: " + session.languageFilePath};
    }
    session.texts = LanguageTexts(session.languageFilePath);
    const std::string notice = LanguageFileFault(session);
    session.codepage = CodepageName(ReadIniString("Language", "codepage", session.settingsIniPath));
    const std::string foundation = registry.ReadRegValue(
        RegRoot::CurrentUser, "Software\\Infrasoft\\Foundation", "Foundation");
    if (foundation == "None") {
        return {false, session.texts.text("Messages.s6"), notice};
    }
    if (const std::optional<std::string> refusal = SavedFileNameRefusal(session)) {
        return {false, *refusal, notice};
    }
    return {true, "", notice};
}

}  // namespace lark

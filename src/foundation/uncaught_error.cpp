#include "foundation/uncaught_error.h"

#include <new>

#include "foundation/ini_file.h"
#include "foundation/locale_language.h"
#include "foundation/path_separator.h"
#include "foundation/program_folders.h"
#include "foundation/startup.h"

namespace lark {

namespace {

// What the exception says of itself.
std::string WhatOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "?";
    }
}

bool IsOutOfMemory(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

std::string UncaughtErrorMessage(const LanguageTexts& texts, std::exception_ptr error) {
    if (IsOutOfMemory(error)) {
        const std::string text = texts.text("Failure.outOfMemory");
        return text.empty() ? "Larkspire ran out of memory and stopped." : text;
    }
    const std::string what = WhatOf(error);
    const std::string text = texts.text("Failure.unexpected", what);
    return text.empty() ? "Larkspire stopped on an error it did not expect: " + what : text;
}

InstalledTexts FindInstalledTexts() {
    // Looked for without writing anything: this also serves the help and a refused
    // command line, which write nothing. Settings not made yet will speak the locale's
    // language.
    const ProgramFolders folders = FindProgramFolders(FolderUse::LookOnly);
    const std::string settings = SettingsFileToRead(folders);
    const bool ownSettings = settings == InFolder(folders.configDir, "Larkspire.ini");
    const std::string language = ownSettings ? ReadIniString("Language", "lang", settings)
                                             : LanguageOfLocale(SystemEnvironmentValue);
    InstalledTexts found;
    found.codepage = CodepageName(ReadIniString("Language", "codepage", settings));
    if (!language.empty()) {
        found.texts = LanguageTexts(InFolder(folders.programDir, language + ".lng"));
    }
    return found;
}

}  // namespace lark

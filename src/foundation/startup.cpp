#include "foundation/startup.h"

#include <filesystem>

#include "foundation/ini_file.h"
#include "foundation/process_table.h"
#include "foundation/registry.h"
#include "hosts/mx_engine.h"

namespace lark {

namespace {

bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string WithDefault(std::string value, const char* fallback) {
    return value.empty() ? std::string(fallback) : value;
}

}  // namespace

std::string CodepageName(const std::string& setting) {
    if (setting.empty()) {
        return "WINDOWS-1250";
    }
    const bool number = setting.find_first_not_of("0123456789") == std::string::npos;
    return number ? "WINDOWS-" + setting : setting;
}

StartupResult InitialiseSession(Session& session, const std::string& programDir,
                                Registry& registry) {
    session.programDir = programDir;
    session.settingsIniPath = programDir + "/Larkspire.ini";
    if (!FileExists(session.settingsIniPath)) {
        return {false, "File not found: " + session.settingsIniPath};
    }
    session.languageFilePath =
        programDir + "/" + ReadIniString("Language", "lang", session.settingsIniPath) + ".lng";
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

void LoadSession(Session& session, MxEngine& mx, ProcessTable& processes) {
    mx.OpenSession();
    session.privateMacrosDir = mx.GetParameter(3, "PrivateMacros").value_or("");
    session.projectMacrosDir = mx.GetParameter(3, "ProjectMacros").value_or("");
    session.publicMacrosDir = mx.GetParameter(3, "PublicMacros").value_or("");
    session.projectDir = mx.ProjectFolder() + "/";
    session.mossengCommandLine = ProcessCommandLine(processes, "mosseng.exe");

    const std::string& ini = session.settingsIniPath;
    session.saveOneOn = ReadIniString("Position", "SaveSingleFile", ini) == "1";
    session.saveSepOn = ReadIniString("Position", "SaveSeparateFiles", ini) == "1";
    session.saveOnePath =
        session.projectDir + WithDefault(ReadIniString("Files", "inpf", ini), "complete") + ".inp";
    session.saveSepPrefix = WithDefault(ReadIniString("Files", "comp", ini), "compiled_");
}

}  // namespace lark

#include "foundation/program_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "foundation/ini_file.h"
#include "foundation/ini_registry.h"
#include "foundation/locale_language.h"
#include "foundation/startup.h"
#include "support/test_support.h"

namespace lark {
namespace {

using test::ReadFile;
using test::WriteFile;

// An installed program under dir/usr, and the environment it runs in.
struct Installation {
    test::TempDir dir;
    std::map<std::string, std::string> variables;

    Installation() {
        WriteFile(dir.file("usr/bin/.keep"), "");
        for (const char* name : {"Larkspire.ini", "mx.ini", "registry.ini"}) {
            WriteFile(dir.file(std::string("usr/share/larkspire/") + name),
                      std::string("; installed ") + name + "\r\n");
        }
        variables["HOME"] = dir.file("home/anna");
    }
    EnvironmentLookup environment() const {
        return [this](std::string_view name) {
            const auto found = variables.find(std::string(name));
            return found == variables.end() ? std::string() : found->second;
        };
    }
    ProgramFolders find(FolderUse use = FolderUse::Prepare) const {
        return FindProgramFolders(dir.file("usr/bin"), environment(), use);
    }
};

TEST(ProgramFolders, AnInstallationFillsTheUsersConfigurationFolderOnce) {
    Installation install;
    const ProgramFolders folders = install.find();
    EXPECT_EQ(folders.error, "");
    EXPECT_EQ(folders.programDir, install.dir.file("usr/share/larkspire"));
    const std::string config = install.dir.file("home/anna/.config/larkspire");
    EXPECT_EQ(folders.configDir, config);
    EXPECT_EQ(ReadFile(config + "/mx.ini"), "; installed mx.ini\r\n");

    WriteFile(config + "/Larkspire.ini", "; the user's own\r\n");
    // One file is changed and another removed, so the second search must tell them apart: it
    // copies what is missing and leaves what exists.
    std::filesystem::remove(config + "/registry.ini");
    install.find();
    EXPECT_EQ(ReadFile(config + "/Larkspire.ini"), "; the user's own\r\n");  // never replaced
    EXPECT_EQ(ReadFile(config + "/registry.ini"), "; installed registry.ini\r\n");
}

TEST(ProgramFolders, XdgConfigHomeNamesTheConfigurationFolderWhenItIsAbsolute) {
    Installation install;
    // The trailing slash must not end up doubled in the result.
    install.variables["XDG_CONFIG_HOME"] = install.dir.file("cfg/");
    EXPECT_EQ(install.find().configDir, install.dir.file("cfg/larkspire"));
    // A relative path is ignored, and the folder under HOME is used as if the variable were unset.
    install.variables["XDG_CONFIG_HOME"] = "relative/cfg";
    EXPECT_EQ(install.find().configDir, install.dir.file("home/anna/.config/larkspire"));
}

TEST(ProgramFolders, ABuildTreeAndLarkspireHomeKeepEverythingInOneFolder) {
    Installation install;
    WriteFile(install.dir.file("usr/bin/Larkspire.ini"), "");  // the executable's own folder
    ProgramFolders folders = install.find();
    EXPECT_EQ(folders.programDir, install.dir.file("usr/bin"));
    EXPECT_EQ(folders.configDir, folders.programDir);
    // With everything in one folder, no configuration folder is made in the home folder.
    EXPECT_FALSE(std::filesystem::exists(install.dir.file("home/anna/.config")));

    // The variable wins even though usr/bin still holds a Larkspire.ini. The folder it names need
    // not exist for this result.
    install.variables["LARKSPIRE_HOME"] = "/opt/larkspire/";
    folders = install.find();
    EXPECT_EQ(folders.programDir, "/opt/larkspire");
    EXPECT_EQ(folders.configDir, "/opt/larkspire");
}

TEST(ProgramFolders, AConfigurationFolderThatCannotBeMadeStopsTheStart) {
    Installation install;
    WriteFile(install.dir.file("home/anna/.config"), "a file, not a folder");
    const ProgramFolders folders = install.find();
    EXPECT_NE(folders.error, "");
    Session session;
    IniRegistry registry(folders.configDir + "/registry.ini");
    const StartupResult started = InitialiseSession(session, folders, registry);
    EXPECT_FALSE(started.ok);
    EXPECT_NE(started.message.find(".config/larkspire"), std::string::npos);

    install.variables.erase("HOME");
    EXPECT_NE(install.find().error, "");
}

#ifndef _WIN32
// The XDG layout of an installed Linux program (Windows: the test further down).
// The help and a refused command line look for the folders and texts without writing.
TEST(ProgramFolders, LookingOnlyCreatesNothing) {
    Installation install;
    const ProgramFolders folders = install.find(FolderUse::LookOnly);
    EXPECT_EQ(folders.configDir, install.dir.file("home/anna/.config/larkspire"));
    EXPECT_FALSE(std::filesystem::exists(install.dir.file("home/anna")));
    EXPECT_EQ(SettingsFileToRead(folders), install.dir.file("usr/share/larkspire/Larkspire.ini"));
    install.find();
    EXPECT_EQ(SettingsFileToRead(folders), folders.configDir + "/Larkspire.ini");
}
#endif

TEST(LanguageOfLocale, HungarianForHuFromTheFirstVariableSetEnglishOtherwise) {
    const std::vector<std::pair<std::map<std::string, std::string>, std::string>> cases = {
        {{}, "English"},
        {{{"LANG", "hu_HU.UTF-8"}}, "Hungarian"},
        {{{"LANG", "hu"}}, "Hungarian"},
        {{{"LANG", "de_DE.UTF-8"}}, "English"},
        {{{"LANG", "hu_HU.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, "English"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "hu_HU.ISO-8859-2"}}, "Hungarian"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "hu:en"}}, "Hungarian"},
        {{{"LANG", "hungarian"}}, "English"},
    };
    for (const auto& [variables, language] : cases) {
        const EnvironmentLookup environment = [&variables = variables](std::string_view name) {
            const auto found = variables.find(std::string(name));
            return found == variables.end() ? std::string() : found->second;
        };
        EXPECT_EQ(LanguageOfLocale(environment), language) << testing::PrintToString(variables);
    }
}

#ifndef _WIN32
// A new user's settings speak the locale's language; the settings of a user who has them
// already are never changed.
TEST(ProgramFolders, NewSettingsFollowTheLocaleOnTheirFirstCopyOnly) {
    Installation install;
    WriteFile(install.dir.file("usr/share/larkspire/Larkspire.ini"),
              "[Language]\r\nlang=English\r\n");
    install.variables["LANG"] = "hu_HU.UTF-8";
    const ProgramFolders folders = install.find();
    const std::string settings = folders.configDir + "/Larkspire.ini";
    EXPECT_EQ(ReadIniValue("Language", "lang", settings), "Hungarian");
    WriteIniString("Language", "lang", "English", settings);
    install.find();
    EXPECT_EQ(ReadIniValue("Language", "lang", settings), "English");
}

// The default project is the user's data, not configuration; an mx.ini the user has
// already keeps the project it names.
TEST(ProgramFolders, ANewUsersProjectLiesInTheDataFolderWithTheDemo) {
    for (const bool xdg : {false, true}) {
        Installation install;
        WriteFile(install.dir.file("usr/share/larkspire/mx.ini"),
                  "[Project]\r\nfolder=demo-project\r\n");
        WriteFile(install.dir.file("usr/share/larkspire/demo/demo.lkf"), "; demo\r\n");
        if (xdg) {
            install.variables["XDG_DATA_HOME"] = install.dir.file("data");
        }
        const ProgramFolders folders = install.find();
        ASSERT_EQ(folders.error, "");
        const std::string project =
            ReadIniValue("Project", "folder", folders.configDir + "/mx.ini");
        EXPECT_EQ(project, xdg ? install.dir.file("data/larkspire/demo-project")
                               : install.dir.file("home/anna/.local/share/larkspire/demo-project"));
        EXPECT_EQ(ReadFile(project + "/inputs/demo.lkf"), "; demo\r\n");
    }
    Installation old;
    WriteFile(old.dir.file("usr/share/larkspire/mx.ini"), "[Project]\r\nfolder=demo-project\r\n");
    WriteFile(old.dir.file("home/anna/.config/larkspire/mx.ini"),
              "[Project]\r\nfolder=demo-project\r\n");
    const ProgramFolders folders = old.find();
    EXPECT_EQ(ReadIniValue("Project", "folder", folders.configDir + "/mx.ini"), "demo-project");
    EXPECT_FALSE(std::filesystem::exists(old.dir.file("home/anna/.local")));
}
#endif

#ifdef _WIN32
// The default project a new user gets in the Documents folder of this Windows user.
std::string DocumentsProject() {
    const char* profile = std::getenv("USERPROFILE");
    return profile != nullptr ? std::string(profile) + "\\Documents\\Larkspire\\demo-project" : "";
}

TEST(ProgramFolders, OnWindowsTheSettingsAreInAppDataAndTheProjectInDocuments) {
    test::TempDir dir;
    const std::string program = dir.file("Program Files/Larkspire");
    WriteFile(program + "/larkspire.exe", "");
    WriteFile(program + "/defaults/Larkspire.ini", "; installed\r\n");
    WriteFile(program + "/defaults/registry.ini", "");
    WriteFile(program + "/defaults/mx.ini", "[Project]\r\nfolder=demo-project\r\n");
    WriteFile(program + "/demo/demo.lkf", "; demo\r\n");
    const std::string appData = dir.file("Users/anna/AppData/Roaming");
    const EnvironmentLookup environment = [&](std::string_view name) {
        return name == "APPDATA" ? appData : std::string();
    };
    std::error_code ignored;
    const bool projectBefore =
        std::filesystem::exists(DocumentsProject(), ignored) || DocumentsProject().empty();
    ProgramFolders folders = FindProgramFolders(program, environment);
    EXPECT_EQ(folders.error, "");
    EXPECT_EQ(folders.programDir, program);
    const std::string config = appData + "\\Larkspire";
    EXPECT_EQ(folders.configDir, config);
    EXPECT_EQ(ReadFile(config + "/Larkspire.ini"), "; installed\r\n");
    const std::string project = ReadIniValue("Project", "folder", config + "/mx.ini");
    EXPECT_TRUE(std::filesystem::path(project).is_absolute()) << project;
    EXPECT_NE(project.find("\\Larkspire\\demo-project"), std::string::npos) << project;
    // The demo sources to start from, unless the user's Documents had the project already.
    if (!projectBefore) {
        EXPECT_EQ(ReadFile(project + "/inputs/demo.lkf"), "; demo\r\n");
        std::filesystem::remove_all(project);
    }

    // A later start keeps the user's own choice.
    WriteIniString("Project", "folder", "roads", config + "/mx.ini");
    folders = FindProgramFolders(program, environment);
    EXPECT_EQ(ReadIniValue("Project", "folder", config + "/mx.ini"), "roads");
    EXPECT_FALSE(std::filesystem::exists(program + "/Larkspire.ini"));  // stays read-only
}
#endif

}  // namespace
}  // namespace lark

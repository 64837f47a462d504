#include "foundation/program_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "foundation/ini_file.h"
#include "foundation/ini_registry.h"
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
    ProgramFolders find() const { return FindProgramFolders(dir.file("usr/bin"), environment()); }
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
    std::filesystem::remove(config + "/registry.ini");
    install.find();
    EXPECT_EQ(ReadFile(config + "/Larkspire.ini"), "; the user's own\r\n");  // never replaced
    EXPECT_EQ(ReadFile(config + "/registry.ini"), "; installed registry.ini\r\n");
}

TEST(ProgramFolders, XdgConfigHomeNamesTheConfigurationFolderWhenItIsAbsolute) {
    Installation install;
    install.variables["XDG_CONFIG_HOME"] = install.dir.file("cfg/");
    EXPECT_EQ(install.find().configDir, install.dir.file("cfg/larkspire"));
    install.variables["XDG_CONFIG_HOME"] = "relative/cfg";
    EXPECT_EQ(install.find().configDir, install.dir.file("home/anna/.config/larkspire"));
}

TEST(ProgramFolders, ABuildTreeAndLarkspireHomeKeepEverythingInOneFolder) {
    Installation install;
    WriteFile(install.dir.file("usr/bin/Larkspire.ini"), "");  // the executable's own folder
    ProgramFolders folders = install.find();
    EXPECT_EQ(folders.programDir, install.dir.file("usr/bin"));
    EXPECT_EQ(folders.configDir, folders.programDir);
    EXPECT_FALSE(std::filesystem::exists(install.dir.file("home/anna/.config")));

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

/*
 * Checks how the engine's configuration is read from mx.ini: which project folder it yields, how
 * an environment variable overrides it, and how parameters are looked up by group number and key.
 * Each test writes the file into a temporary program folder and then builds an MxConfig on that
 * folder. The fixture keeps the variable unset, so that the machine's own environment cannot
 * decide a result.
 */
#include "hosts/embedded_mx/mx_config.h"

#include <gtest/gtest.h>

#include "foundation/path_separator.h"
#include "hosts/scoped_env.h"
#include "support/test_support.h"

namespace lark::test {
namespace {

constexpr const char* kProjectVariable = "LARKSPIRE_MX_PROJECT";

class MxConfigTest : public ::testing::Test {
  protected:
    void writeIni(const std::string& content) { WriteFile(program.file("mx.ini"), content); }
    TempDir program;
    ScopedEnv noProjectVariable{kProjectVariable, std::nullopt};
};

TEST_F(MxConfigTest, ProjectFolderComesFromMxIniOrDefaults) {
    TempDir elsewhere;
    struct Case {
        std::optional<std::string> ini;  // nullopt: no mx.ini at all
        std::string expected;
    };
    // Without a usable entry the folder is demo-project. Relative names start at the program
    // folder and are normalised: "sub/../roads/" becomes roads, without its last separator. Case
    // and the spaces around "=" do not matter.
    const Case cases[] = {
        {std::nullopt, program.file("demo-project")},
        {"[Other]\r\nfolder=x\r\n", program.file("demo-project")},
        {"[Project]\r\nfolder=roads\r\n", program.file("roads")},
        {"[project]\nFOLDER = sub/../roads/\n", program.file("roads")},
        {"[Project]\r\nfolder=" + elsewhere.str() + "/\r\n", elsewhere.str()},
        // A folder name longer than a private-profile value is read in full.
        {"[Project]\r\nfolder=" + std::string(150, 'r') + "\r\n",
         program.file(std::string(150, 'r'))},
    };
    for (const Case& c : cases) {
        // Clears the file of the case before, so that the nullopt case really has none. Removing a
        // file that does not exist is no error.
        std::filesystem::remove(program.file("mx.ini"));
        if (c.ini) {
            writeIni(*c.ini);
        }
        EXPECT_EQ(MxConfig(program.str()).projectFolder(), c.expected) << c.ini.value_or("none");
    }
}

TEST_F(MxConfigTest, EnvironmentVariableNamesTheProjectInstead) {
    writeIni("[Project]\r\nfolder=roads\r\n");
    TempDir elsewhere;
    {
        // The inner scope ends the override before the next one is set, and mx.ini still names
        // roads throughout.
        ScopedEnv project(kProjectVariable, elsewhere.str());
        EXPECT_EQ(MxConfig(program.str()).projectFolder(), elsewhere.str());
    }
    ScopedEnv empty(kProjectVariable, "");
    EXPECT_EQ(MxConfig(program.str()).projectFolder(), program.file("roads"));
}

TEST_F(MxConfigTest, ParametersByGroupWithMacroFoldersMadeAbsolute) {
    // An absolute folder of this system: "/opt/macros", or "C:\opt\macros" on the drive of
    // the program folder.
    const std::string macros = InFolder(program.path().root_path().string(), "opt/macros");
    writeIni(
        "[Parameters1]\r\nUnit=metre\r\nEmpty=\r\n"
        "[Parameters3]\r\nPublicMacros=" +
        macros + kPathSeparator +
        "\r\n"
        "Other=relative\r\n"
        "[Parameters7]\r\nUnit=feet\r\n");
    const MxConfig config(program.str());
    EXPECT_EQ(config.parameter(1, "unit"), "metre");
    EXPECT_EQ(config.parameter(7, "Unit"), "feet");
    // The written value ends in a separator, which is dropped because this key names a macro
    // folder. "Other" in the same group stays relative as written.
    EXPECT_EQ(config.parameter(3, "PublicMacros"), macros);
    EXPECT_EQ(config.parameter(3, "Other"), "relative");
    // A key with nothing after "=" reads like a missing key.
    EXPECT_EQ(config.parameter(1, "Empty"), std::nullopt);
    EXPECT_EQ(config.parameter(1, "Missing"), std::nullopt);
    // Groups 0 and 8 lie just outside the groups used above and give no value rather than an
    // error.
    EXPECT_EQ(config.parameter(0, "Unit"), std::nullopt);
    EXPECT_EQ(config.parameter(8, "Unit"), std::nullopt);
    EXPECT_EQ(config.parameter(3, "ProjectMacros"), std::nullopt);

    writeIni("[Parameters3]\r\nPrivateMacros=macros/mine\r\n");
    EXPECT_EQ(MxConfig(program.str()).parameter(3, "privatemacros"), program.file("macros/mine"));
}

}  // namespace
}  // namespace lark::test

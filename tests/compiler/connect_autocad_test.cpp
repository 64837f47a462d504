#include "compiler/connect_autocad.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "compiler/variable_stage.h"
#include "hosts/scoped_env.h"
#include "support/fake_cad.h"
#include "support/test_support.h"

namespace lark {
namespace {

namespace fs = std::filesystem;

class ConnectAutoCadTest : public testing::Test {
  protected:
    // An acad.exe process whose executable is one of the fixture images, so that its
    // release is read from a real version resource.
    void runAcad(const std::string& release) {
        const fs::path folder = fx.dir.path() / ("AutoCAD " + release);
        fs::create_directories(folder);
        fs::copy_file(std::string(LARKSPIRE_FIXTURE_DIR) + "/product-" + release + ".exe",
                      folder / "acad.exe");
        fx.processes.processes.push_back(
            {"acad.exe", "\"" + (folder / "acad.exe").string() + "\" /nologo /p \"x\""});
    }
    // Releases 17.2 and 18.1 running, each registered under its versioned class name.
    void runBoth() {
        runAcad("17.2");
        runAcad("18.1");
        fx.fakeCad.addAutoCad("AutoCAD.Application.17.2");
        fx.fakeCad.addAutoCad("AutoCAD.Application.18.1");
    }
    // Whether an instance was attached; the fixture keeps it as a caller would.
    bool connect(const std::string& choice = "") {
        if (!choice.empty()) {
            VariableStage::of(*fx.compiler).varTable.assign("g_acadver", choice);
        }
        attached = ConnectAutoCAD(*fx.compiler);
        return attached != nullptr;
    }
    std::string log() const { return test::ReadFile(fx.dir.path() / "acad-discovery.log"); }
    std::string text(const char* key, const std::string& first) const {
        return fx.compiler->text(key, first);
    }

    test::ScopedEnv programFiles{"ProgramFiles", "C:\\Program Files (x86)"};
    test::ScopedEnv programW6432{"ProgramW6432", "C:\\Program Files"};
    test::CadCompilerFixture fx;
    std::unique_ptr<AcadApplication> attached;
};

// Every line gets its CR LF, the last one too, to match the log byte for byte.
std::string CrlfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

TEST_F(ConnectAutoCadTest, TheLatestOfTwoIsAttachedByItsVersionedName) {
    runBoth();
    EXPECT_TRUE(connect());
    EXPECT_FALSE(fx.compiler->stopped());
    EXPECT_EQ(fx.fakeCad.attachRequests, std::vector<std::string>{"AutoCAD.Application.18.1"});
    ASSERT_TRUE(attached);

    const std::string first = (fx.dir.path() / "AutoCAD 17.2" / "acad.exe").string();
    const std::string second = (fx.dir.path() / "AutoCAD 18.1" / "acad.exe").string();
    EXPECT_EQ(log(), CrlfLines({"sys64=1", "pf32=C:\\Program Files (x86)", "pf64=C:\\Program Files",
                                "Processes.Count=2",
                                "CommandLine=\"" + first + "\" /nologo /p \"x\"", "cl=" + first,
                                "release=17.2", "CommandLine=\"" + second + "\" /nologo /p \"x\"",
                                "cl=" + second, "release=18.1", "CurrentRelease=18.1", "error=0"}));
}

TEST_F(ConnectAutoCadTest, OldestAndAYearChooseByRelease) {
    runBoth();
    EXPECT_TRUE(connect("OLDEST"));
    EXPECT_TRUE(connect("2011"));
    EXPECT_EQ(fx.fakeCad.attachRequests,
              (std::vector<std::string>{"AutoCAD.Application.17.2", "AutoCAD.Application.18.1"}));
}

TEST_F(ConnectAutoCadTest, OneInstanceIsAttachedByThePlainName) {
    runAcad("17.2");
    fx.fakeCad.addAutoCad("AutoCAD.Application");
    EXPECT_TRUE(connect("2009"));
    EXPECT_EQ(fx.fakeCad.attachRequests, std::vector<std::string>{"AutoCAD.Application"});
}

TEST_F(ConnectAutoCadTest, AYearThatDoesNotRunIsNotFound) {
    runAcad("17.2");
    fx.fakeCad.addAutoCad("AutoCAD.Application");
    EXPECT_FALSE(connect("2011"));
    EXPECT_EQ(fx.compiler->status().runMessage, text("Messages.s15", "2011 "));
    EXPECT_FALSE(attached);
    EXPECT_TRUE(fx.fakeCad.attachRequests.empty());
}

TEST_F(ConnectAutoCadTest, AYearOutsideTheTableSelectsNothing) {
    runAcad("18.1");
    fx.fakeCad.addAutoCad("AutoCAD.Application");
    EXPECT_FALSE(connect("2015"));
    EXPECT_EQ(fx.compiler->status().runMessage, text("Messages.s15", "2015 "));
    EXPECT_NE(log().find("CurrentRelease=0\r\n"), std::string::npos);
}

TEST_F(ConnectAutoCadTest, NoAutoCadRunning) {
    fx.fakeCad.addAutoCad("AutoCAD.Application");  // registered, but no acad.exe runs
    EXPECT_FALSE(connect());
    EXPECT_EQ(fx.compiler->status().runMessage, text("Messages.s15", ""));
    EXPECT_EQ(log(),
              "sys64=1\r\npf32=C:\\Program Files (x86)\r\npf64=C:\\Program Files\r\n"
              "Processes.Count=0\r\n");
}

TEST_F(ConnectAutoCadTest, AnInstanceThatCannotBeAttachedNamesItsRelease) {
    runAcad("17.2");
    runAcad("18.1");
    EXPECT_FALSE(connect());
    EXPECT_EQ(fx.compiler->status().runMessage, text("Messages.s17", "18.1"));
    const std::string written = log();
    EXPECT_NE(written.find("CurrentRelease=18.1\r\nerror=429 "), std::string::npos) << written;
    EXPECT_NE(written.find("AutoCAD.Application.18.1"), std::string::npos);
}

TEST_F(ConnectAutoCadTest, MiaWithoutLauncherIsLatestAndTheLauncherNamesItsRelease) {
    runBoth();
    EXPECT_TRUE(connect("MIA"));

    fx.registry.subkeys["SOFTWARE\\Autodesk\\AutoCAD"] = {"R17.2"};
    fx.registry.subkeys["SOFTWARE\\Autodesk\\AutoCAD\\R17.2"] = {"ACAD-7001:409"};
    fx.processes.processes.push_back({"miarun.exe", "miarun.exe /version=ACAD-7001:409 /q"});
    EXPECT_TRUE(connect("MIA"));
    EXPECT_EQ(fx.fakeCad.attachRequests,
              (std::vector<std::string>{"AutoCAD.Application.18.1", "AutoCAD.Application.17.2"}));
    EXPECT_EQ(log().find("Processes.Count"), std::string::npos);  // rewritten, no process list
}

}  // namespace
}  // namespace lark

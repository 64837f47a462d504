#include "compiler/block_directives.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "compiler/compiler.h"
#include "compiler/run_list.h"
#include "support/test_support.h"

namespace lark {
namespace {

using test::CompilerFixture;
using test::ReadFile;
using test::WriteFile;

class BlockDirectivesTest : public ::testing::Test {
  protected:
    BlockDirectivesTest() { fx.session.saveSepOn = true; }
    int run(const std::string& content) {
        WriteFile(fx.project("main.lkf"), content);
        return RunEntries(c(), {"main.lkf"});
    }
    Compiler& c() { return *fx.compiler; }
    std::string note(const std::string& key, const std::string& value = {}) {
        return "   " + c().text(key, value) + "\r\n";
    }
    CompilerFixture fx;
};

constexpr const char* kCrea = "crea,it is just a flag model\r\n";
constexpr const char* kDele = "dele,it is just a flag model\r\n";

TEST_F(BlockDirectivesTest, APrintBlockRunsTheLinesAboveItFirstAndEachPieceIsFramed) {
    std::string source;
    for (int i = 1; i <= 10; ++i) {
        source += "line " + std::to_string(i) + "\n";
    }
    source += "print,list.txt\nlisted\n\n|1+1|\nendprint\nafter\n";
    ASSERT_EQ(run(source), -1) << c().status.runMessage;
    ASSERT_EQ(fx.mx.inputs.size(), 2u);
    EXPECT_EQ(fx.mx.inputs[0].rfind(kCrea, 0), 0u);
    EXPECT_NE(fx.mx.inputs[0].find("line 10\r\n" + note("Outputs.s11", "list.txt") + kDele),
              std::string::npos)
        << fx.mx.inputs[0];
    EXPECT_EQ(fx.mx.inputs[1], std::string(kCrea) + "after\r\n" + kDele);
    EXPECT_EQ(ReadFile(fx.project("list.txt")), "listed\r\n\r\n2\r\n");
}

TEST_F(BlockDirectivesTest, PrintReplacesOrAppends) {
    WriteFile(fx.project("list.txt"), "old\r\n");
    run("print,list.txt,append\nmore\nendprint\n");
    EXPECT_EQ(ReadFile(fx.project("list.txt")), "old\r\nmore\r\n");
    run("print,list.txt\nnew\nendprint\n");
    EXPECT_EQ(ReadFile(fx.project("list.txt")), "new\r\n");
    run("print,out/sub.txt\nin a folder\n");
    EXPECT_EQ(ReadFile(fx.project("out/sub.txt")), "in a folder\r\n");
    run("print,tmpinput.csv\na\n\nb\nendprint\n");
    EXPECT_EQ(ReadFile(fx.project("tmpinput.csv")), "a\r\n\r\nb\r\n");
}

TEST_F(BlockDirectivesTest, APrintFileOutsideTheProjectIsRefused) {
    for (const std::string name : {"../x.txt", "a/../../x.txt", "/tmp/x.txt", "C:\\x.txt", "",
                                   "tmpinput.txt", "TMPINPUT.SCR"}) {
        CompilerFixture local;
        WriteFile(local.project("main.lkf"), "moss\nprint," + name + "\nsecret\nendprint\n");
        EXPECT_EQ(RunEntries(*local.compiler, {"main.lkf"}), 0) << name;
        EXPECT_EQ(local.compiler->status.runMessage.rfind(
                      local.compiler->text("Output.printOutside", name), 0),
                  0u)
            << local.compiler->status.runMessage;
        EXPECT_TRUE(local.mx.inputs.empty()) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(fx.dir.path() / "x.txt"));
}

TEST_F(BlockDirectivesTest, ASourceThatEndsInsideABlockClosesIt) {
    ASSERT_EQ(run("moss\nprint,end.txt\nlast\n"), -1) << c().status.runMessage;
    EXPECT_EQ(ReadFile(fx.project("end.txt")), "last\r\n");
    EXPECT_EQ(ReadFile(fx.project("tmpinput.txt")), std::string(kCrea) + kDele);
    EXPECT_EQ(fx.mx.inputs.size(), 1u);
}

// The print file keeps the lines written before the stop and receives no frame line.
TEST_F(BlockDirectivesTest, AStopInsideAPrintBlockLeavesThePrintFileAlone) {
    ASSERT_EQ(run("moss\nprint,list.txt\nlisted\n|unclosed\nendprint\n"), 0);
    EXPECT_EQ(c().status.runMessage.rfind(c().text("Compiler.oddBars", "|unclosed"), 0), 0u)
        << c().status.runMessage;
    EXPECT_EQ(ReadFile(fx.project("list.txt")), "listed\r\n");
    EXPECT_EQ(ReadFile(fx.project("compiled_main.inp")).find("listed"), std::string::npos);
    EXPECT_EQ(fx.mx.inputs.size(), 1u);
}

TEST_F(BlockDirectivesTest, AScriptBlockWithoutAutoCadStopsBeforeAnythingIsPlayed) {
    EXPECT_EQ(run("script\nZOOM\nendscript\nmoss\n"), 0);
    EXPECT_EQ(c().status.runMessage.rfind(c().text("Messages.s15", ""), 0), 0u)
        << c().status.runMessage;
    EXPECT_TRUE(fx.mx.inputs.empty());
}

TEST_F(BlockDirectivesTest, AKeyinBlockWithoutMicroStationStops) {
    EXPECT_EQ(run("key-in\nplace line\nendkey-in\n"), 0);
    EXPECT_EQ(c().status.runMessage.rfind(
                  c().text("Discovery.noMicroStation", fx.project("tmpinput.key")), 0),
              0u)
        << c().status.runMessage;
}

}  // namespace
}  // namespace lark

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
    // Gives -1 when the whole list ran and 0 when it was stopped.
    int run(const std::string& content) {
        WriteFile(fx.project("main.lkf"), content);
        return RunEntries(c(), {"main.lkf"});
    }
    Compiler& c() { return *fx.compiler; }
    // Builds a note as it stands in compiled output: three blanks, the text, CR LF.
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
    ASSERT_EQ(run(source), -1) << c().status().runMessage;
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
    // With append the old content stays in front; without it the file starts afresh, as the next
    // run shows.
    run("print,list.txt,append\nmore\nendprint\n");
    EXPECT_EQ(ReadFile(fx.project("list.txt")), "old\r\nmore\r\n");
    run("print,list.txt\nnew\nendprint\n");
    EXPECT_EQ(ReadFile(fx.project("list.txt")), "new\r\n");
    // The folder does not exist yet and is made for the file. There is no endprint either; the end
    // of the source closes the block.
    run("print,out/sub.txt\nin a folder\n");
    EXPECT_EQ(ReadFile(fx.project("out/sub.txt")), "in a folder\r\n");
    // Only certain endings of tmpinput belong to the program, so this one is an ordinary print
    // file.
    run("print,tmpinput.csv\na\n\nb\nendprint\n");
    EXPECT_EQ(ReadFile(fx.project("tmpinput.csv")), "a\r\n\r\nb\r\n");
}

TEST_F(BlockDirectivesTest, APrintFileOutsideTheProjectIsRefused) {
    for (const std::string name : {"../x.txt", "a/../../x.txt", "/tmp/x.txt", "C:\\x.txt", ""}) {
        CompilerFixture local;
        WriteFile(local.project("main.lkf"), "moss\nprint," + name + "\nsecret\nendprint\n");
        EXPECT_EQ(RunEntries(*local.compiler, {"main.lkf"}), 0) << name;
        EXPECT_EQ(local.compiler->status().runMessage.rfind(
                      local.compiler->text("Output.printOutside", name), 0),
                  0u)
            << local.compiler->status().runMessage;
        EXPECT_TRUE(local.mx.inputs.empty()) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(fx.dir.path() / "x.txt"));
}

// The program's own files in the project, under any spelling of their names; each is left
// as it was, and nothing of the source runs.
TEST_F(BlockDirectivesTest, APrintFileThatIsAFileOfTheProgramIsRefused) {
    struct Case {
        std::string name;
        bool untouched;  // no other step of the run writes or deletes the file
    };
    for (const Case& k :
         {Case{"tmpinput.txt", false}, Case{"TMPINPUT.SCR", true}, Case{"tmpinput.key", true},
          Case{"./tmpinput.txt", false}, Case{"sub/../tmpinput.txt", false},
          Case{"complete.inp", false}, Case{"Complete.INP", false},
          Case{"compiled_main.inp", false}, Case{"compiled_other_[a].inp", true}}) {
        CompilerFixture local;
        WriteFile(local.project("main.lkf"), "moss\nprint," + k.name + "\nsecret\nendprint\n");
        const std::string own = local.project(std::filesystem::path(k.name).filename().string());
        WriteFile(own, "kept\r\n");
        EXPECT_EQ(RunEntries(*local.compiler, {"main.lkf"}), 0) << k.name;
        EXPECT_EQ(local.compiler->status().runMessage.rfind(
                      local.compiler->text("Output.printOwnFile", k.name), 0),
                  0u)
            << local.compiler->status().runMessage;
        EXPECT_TRUE(local.mx.inputs.empty()) << k.name;
        if (k.untouched) {
            EXPECT_EQ(ReadFile(own), "kept\r\n") << k.name;
        }
    }
}

TEST_F(BlockDirectivesTest, APrintFileThatIsASourceOfTheRunIsRefused) {
    struct Case {
        std::string entry;   // the run-list entry
        std::string module;  // a module the entry inserts, "" for none
        std::string print;   // the print line's file
    };
    for (const Case& k :
         {Case{"main.lkf", "", "main.lkf"}, Case{"inputs/main.lkf", "", "inputs/main.lkf"},
          Case{"main.lkf", "sub.lkm", "main.lkf"},  // printed from the module
          Case{"main.lkf", "sub.lkm", "sub.lkm"}}) {
        CompilerFixture local;
        const std::string printLine = "print," + k.print + "\nlost\nendprint\n";
        const std::string main = k.module.empty() ? "moss\n" + printLine : "moss\ninsert,sub.\n";
        WriteFile(local.project(k.entry), main);
        if (!k.module.empty()) {
            WriteFile(local.project(k.module), printLine);
        }
        const std::string before = ReadFile(local.project(k.print));
        EXPECT_EQ(RunEntries(*local.compiler, {k.entry}), 0) << k.print;
        EXPECT_EQ(local.compiler->status().runMessage.rfind(
                      local.compiler->text("Output.printSource", k.print), 0),
                  0u)
            << local.compiler->status().runMessage;
        EXPECT_EQ(ReadFile(local.project(k.print)), before) << k.print;
    }
}

TEST_F(BlockDirectivesTest, APrintFileMayResembleTheProgramsFiles) {
    // A module written by one print block and inserted once it is no longer open is fine.
    WriteFile(fx.project("inputs/gen.lkm"), "old\n");
    ASSERT_EQ(run("print,mytmpinput.txt\na\n\nendprint\n"
                  "print,sub/tmpinput.txt\nb\nendprint\n"
                  "print,compiled_notes.txt\nc\nendprint\n"
                  "print,project.mxdb.txt\nd\nendprint\n"
                  "print,inputs/gen.lkm\nnew\nendprint\n"
                  "insert,gen.\n"),
              -1)
        << c().status().runMessage;
    EXPECT_EQ(ReadFile(fx.project("mytmpinput.txt")), "a\r\n\r\n");
    EXPECT_EQ(ReadFile(fx.project("sub/tmpinput.txt")), "b\r\n");
    EXPECT_EQ(ReadFile(fx.project("compiled_notes.txt")), "c\r\n");
    EXPECT_EQ(ReadFile(fx.project("project.mxdb.txt")), "d\r\n");
    ASSERT_FALSE(fx.mx.inputs.empty());
    EXPECT_NE(fx.mx.inputs.back().find("new\r\n"), std::string::npos) << fx.mx.inputs.back();
}

TEST_F(BlockDirectivesTest, ASourceThatEndsInsideABlockClosesIt) {
    ASSERT_EQ(run("moss\nprint,end.txt\nlast\n"), -1) << c().status().runMessage;
    EXPECT_EQ(ReadFile(fx.project("end.txt")), "last\r\n");
    EXPECT_EQ(ReadFile(fx.project("tmpinput.txt")), std::string(kCrea) + kDele);
    EXPECT_EQ(fx.mx.inputs.size(), 1u);
}

// The print file keeps the lines written before the stop and receives no frame line.
TEST_F(BlockDirectivesTest, AStopInsideAPrintBlockLeavesThePrintFileAlone) {
    ASSERT_EQ(run("moss\nprint,list.txt\nlisted\n|unclosed\nendprint\n"), 0);
    EXPECT_EQ(c().status().runMessage.rfind(c().text("Compiler.oddBars", "|unclosed"), 0), 0u)
        << c().status().runMessage;
    EXPECT_EQ(ReadFile(fx.project("list.txt")), "listed\r\n");
    EXPECT_EQ(ReadFile(fx.project("compiled_main.inp")).find("listed"), std::string::npos);
    EXPECT_EQ(fx.mx.inputs.size(), 1u);
}

TEST_F(BlockDirectivesTest, AScriptBlockWithoutAutoCadStopsBeforeAnythingIsPlayed) {
    EXPECT_EQ(run("script\nZOOM\nendscript\nmoss\n"), 0);
    EXPECT_EQ(c().status().runMessage.rfind(c().text("Messages.s15", ""), 0), 0u)
        << c().status().runMessage;
    EXPECT_TRUE(fx.mx.inputs.empty());
}

TEST_F(BlockDirectivesTest, AKeyinBlockWithoutMicroStationStops) {
    EXPECT_EQ(run("key-in\nplace line\nendkey-in\n"), 0);
    EXPECT_EQ(c().status().runMessage.rfind(
                  c().text("Discovery.noMicroStation", fx.project("tmpinput.key")), 0),
              0u)
        << c().status().runMessage;
}

}  // namespace
}  // namespace lark

#include "compiler/apply_one_file.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "compiler/compiler.h"
#include "compiler/output_stage.h"
#include "compiler/run_list.h"
#include "compiler/saved_stage.h"
#include "compiler/variables.h"
#include "foundation/path_separator.h"
#include "support/test_support.h"

namespace lark {
namespace {

using test::CompilerFixture;
using test::ReadFile;
using test::WriteFile;

// Both kinds of saving are switched on, so each test can compare complete.inp and the separate
// file with the engine's input.
class ApplyOneFileTest : public ::testing::Test {
  protected:
    ApplyOneFileTest() {
        fx.session.saveOneOn = true;
        fx.session.saveSepOn = true;
    }
    void source(const std::string& name, const std::string& content) {
        WriteFile(fx.project(name), content);
    }
    // The header is itself a note line, indented by three blanks and followed by an empty line.
    // The CR LF that opens complete.inp is not part of it, so the tests add it.
    std::string header(const std::string& entry) {
        return "   " + fx.compiler->text("Outputs.s12") + ":   " + entry + "\r\n\r\n";
    }
    Compiler& c() { return *fx.compiler; }

    CompilerFixture fx;
};

TEST_F(ApplyOneFileTest, OutputIsFramedRunAndSaved) {
    source("x.lkf", "moss\n   a note\ncrea,m\n");
    RunEntries(c(), {"x.lkf"});
    EXPECT_EQ(c().status().stopRun, 0) << c().status().runMessage;
    ASSERT_EQ(fx.mx.inputs.size(), 1u);
    EXPECT_EQ(fx.mx.inputs[0],
              "crea,it is just a flag model\r\nmoss\r\n   a note\r\ncrea,m\r\n"
              "dele,it is just a flag model\r\n");
    EXPECT_EQ(ReadFile(fx.project("complete.inp")),
              "\r\n" + header("x.lkf") + "moss\r\n   a note\r\ncrea,m\r\n");
    EXPECT_EQ(ReadFile(fx.project("compiled_x.inp")), "moss\r\n   a note\r\ncrea,m\r\n");
}

// A comment and an empty line compile to nothing. A frame around nothing is not worth a run, yet
// the entry still shows up in complete.inp by its header.
TEST_F(ApplyOneFileTest, NothingToRunStartsNoEngineButWritesTheHeader) {
    source("empty.lkf", "## nothing\n\n");
    RunEntries(c(), {"empty.lkf"});
    EXPECT_TRUE(fx.mx.inputs.empty());
    EXPECT_EQ(ReadFile(fx.project("complete.inp")), "\r\n" + header("empty.lkf"));
}

TEST_F(ApplyOneFileTest, TheSameSourceTwiceGetsTwoHeaders) {
    source("x.lkf", "moss\n");
    // A header belongs to an entry of the run, not to a file name, so a repeated name gets a
    // second one, set off by six line ends.
    RunEntries(c(), {"x.lkf", "x.lkf"});
    EXPECT_EQ(ReadFile(fx.project("complete.inp")), "\r\n" + header("x.lkf") + "moss\r\n" +
                                                        std::string("\r\n\r\n\r\n\r\n\r\n\r\n") +
                                                        header("x.lkf") + "moss\r\n");
}

TEST_F(ApplyOneFileTest, ASectionIsSavedSeparatelyUnderItsLabel) {
    source("x.lkf", "[east]\ndisp\n");
    RunEntries(c(), {"x.lkf [east]"});
    EXPECT_EQ(ReadFile(fx.project("compiled_x_[east].inp")), "disp\r\n");
}

TEST_F(ApplyOneFileTest, AnEntryInAFolderIsSavedSeparatelyUnderItsFileName) {
    source("inputs/x.lkf", "moss\n");
    for (const std::string& entry :
         {fx.project("inputs/x.lkf"), std::string("inputs/x.lkf"), std::string("inputs\\x.lkf")}) {
        // Removed before each round, so that every spelling of the path has to produce the file
        // again.
        std::filesystem::remove(fx.project("compiled_x.inp"));
        RunEntries(c(), {entry});
        EXPECT_EQ(ReadFile(fx.project("compiled_x.inp")), "moss\r\n") << entry;
    }
}

TEST_F(ApplyOneFileTest, ALeftoverFlagModelIsDeletedFirst) {
    fx.mx.models.insert("it is just a flag model");
    source("x.lkf", "moss\n");
    RunEntries(c(), {"x.lkf"});
    EXPECT_EQ(c().status().stopRun, 0);
    EXPECT_EQ(fx.mx.commands.front(), "dele it is just a flag model");
}

TEST_F(ApplyOneFileTest, OnlyGlobalsSurviveIntoTheNextEntryAndKeepTheirValuesExactly) {
    // A value holding a quote and a comma, which no quoted assignment could carry.
    source("a.lkf", "let,q=\"x\"\"\nlet,r=\",y\"\nlet,g_keep=q&r,local=1\n");
    source("b.lkf", "disp,|local|\n");
    RunEntries(c(), {"a.lkf", "b.lkf"});
    EXPECT_EQ(c().status().stopRun, 0) << c().status().runMessage;
    EXPECT_EQ(LookupVariable(c(), "g_keep"), "x\",y");
    ASSERT_EQ(fx.mx.inputs.size(), 1u);
    EXPECT_NE(fx.mx.inputs[0].find("disp,local"), std::string::npos) << fx.mx.inputs[0];
}

TEST_F(ApplyOneFileTest, ABrokenOffRunStopsTheListWithTheEngineMessage) {
    source("a.lkf", "moss\nbad line\n");
    source("b.lkf", "moss\n");
    fx.mx.failNextInput = true;
    EXPECT_EQ(RunEntries(c(), {"a.lkf", "b.lkf"}), 0);
    EXPECT_EQ(c().status().runMessage.rfind(c().text("Messages.s5"), 0), 0u);
    EXPECT_NE(c().status().runMessage.find("moss"), std::string::npos);
    EXPECT_EQ(fx.mx.inputs.size(), 1u);
}

// Refused at its first line (the flag model's own), a run leaves no flag model behind to
// tell of it: the engine's answer says it broke off.
TEST_F(ApplyOneFileTest, ARunRefusedAtItsFirstLineStopsTheListWithTheEngineMessage) {
    source("a.lkf", "moss\n");
    source("b.lkf", "moss\n");
    fx.mx.refuseNextInput = true;
    EXPECT_EQ(RunEntries(c(), {"a.lkf", "b.lkf"}), 0);
    EXPECT_FALSE(fx.mx.modelExists(Compiler::kFlagModel));
    EXPECT_EQ(c().status().runMessage.rfind(c().text("Messages.s5"), 0), 0u)
        << c().status().runMessage;
    EXPECT_NE(c().status().runMessage.find("crea,it is just a flag model"), std::string::npos)
        << c().status().runMessage;
    EXPECT_EQ(fx.mx.inputs.size(), 1u);
}

// An engine that only leaves the flag model behind names no line: the message says where
// the piece it ran began and ended in the sources.
TEST_F(ApplyOneFileTest, ARunBrokenOffWithoutALineNamesThePiecesFirstAndLastOrigin) {
    source("a.lkf", "moss\ninsert,m.\n");
    source("m.lkm", "crea,x\nmoss\n");
    fx.mx.breakOffSilently = true;
    EXPECT_EQ(RunEntries(c(), {"a.lkf"}), 0);
    EXPECT_EQ(c().status().runMessage,
              c().text("Messages.s5") +
                  "\nThe engine did not say at which line it stopped.\nThe piece it ran began "
                  "with the line from a.lkf line 1,\nand ended with the line from m.lkm line 2, "
                  "inserted from a.lkf line 2.");
}

TEST_F(ApplyOneFileTest, ACompileFailureSavesWhatWasCompiledAndRunsNothing) {
    source("a.lkf", "moss\ninsert,nowhere.\ndisp\n");
    EXPECT_EQ(RunEntries(c(), {"a.lkf"}), 0);
    EXPECT_TRUE(fx.mx.inputs.empty());
    // Only the line above the failing insert was compiled; disp after it was never reached.
    EXPECT_EQ(ReadFile(fx.project("compiled_a.inp")), "moss\r\n");
    // The piece is still closed with its frame line, although it is not handed to the engine.
    EXPECT_EQ(ReadFile(fx.project("tmpinput.txt")),
              "crea,it is just a flag model\r\nmoss\r\ndele,it is just a flag model\r\n");
}

TEST_F(ApplyOneFileTest, ARepeatedNoteIsSavedOnceAcrossPieces) {
    const std::string out = fx.project("tmpinput.txt");
    OutputStage::of(c()).open(out, OutputKind::MxInput,
                              OutputChannel::Mode::Truncate);  // the channel is on it
    OutputStage::of(c()).close();
    SavedStage::of(c()).currentSourceEntry = "x.lkf";
    SavedStage::of(c()).saveSepPath = fx.project("sep.inp");
    WriteFile(
        out, "crea,it is just a flag model\r\nmoss\r\n   note\r\ndele,it is just a flag model\r\n");
    RunCompiledOutput(c());
    WriteFile(
        out, "crea,it is just a flag model\r\n   note\r\ndisp\r\ndele,it is just a flag model\r\n");
    RunCompiledOutput(c());
    EXPECT_EQ(ReadFile(fx.project("sep.inp")), "moss\r\n   note\r\ndisp\r\n");
}

// The saved files take the piece's lines byte for byte, each ended with CR LF whatever
// ended it in the piece, without the flag lines in any case and without a note equal to
// the line before it; a piece longer than the blocks it is read in changes none of that.
TEST_F(ApplyOneFileTest, ThePieceIsSavedLineForLineInBothFiles) {
    std::string longPiece = "crea,it is just a flag model\r\n";
    std::string longSaved;
    for (int i = 0; i < 60000; ++i) {
        const std::string line = "moss," + std::to_string(i) + ",x";
        longPiece += line + (i % 7 ? "\r\n" : "\n");
        longSaved += line + "\r\n";
        if (i % 5000 == 0) {
            longPiece += "   note\r\n   note\r\n";
            longSaved += "   note\r\n";
        }
    }
    longPiece += std::string(300000, 'y') + "\r\ndele,it is just a flag model\r\n";
    longSaved += std::string(300000, 'y') + "\r\n";
    const struct {
        std::string piece, saved;
    } cases[] = {
        {"crea,it is just a flag model\r\na\nb\r\n\r\nc", "a\r\nb\r\n\r\nc\r\n"},
        // A CR alone ends a line, as it does for the engine.
        {"x\ry\r\nCREA,It Is Just A Flag Model\nend\r", "x\r\ny\r\nend\r\n"},
        {"   n\r\n   n\r\nm\r\n   n\r\n  two\r\n  two\r\nDele,it is just a flag model\r\n",
         "   n\r\nm\r\n   n\r\n  two\r\n  two\r\n"},
        {"crea,it is just a flag model\r\n\r", "\r\n"},
        {longPiece, longSaved},
    };
    const std::string out = fx.project("tmpinput.txt");
    for (const auto& [piece, saved] : cases) {
        std::filesystem::remove(fx.project("complete.inp"));
        std::filesystem::remove(fx.project("sep.inp"));
        OutputStage::of(c()).open(out, OutputKind::MxInput, OutputChannel::Mode::Truncate);
        OutputStage::of(c()).close();
        SavedStage::of(c()) = {};
        SavedStage::of(c()).currentSourceEntry = "x.lkf";
        SavedStage::of(c()).saveSepPath = fx.project("sep.inp");
        WriteFile(out, piece);
        RunCompiledOutput(c());
        EXPECT_TRUE(ReadFile(fx.project("sep.inp")) == saved) << piece.substr(0, 40);
        EXPECT_TRUE(ReadFile(fx.project("complete.inp")) == "\r\n" + header("x.lkf") + saved)
            << piece.substr(0, 40);
    }
}

TEST_F(ApplyOneFileTest, AnUnwritableProjectFolderStopsWithAMessage) {
    source("x.lkf", "moss\n");
    const std::string sourcePath = fx.project("x.lkf");
    fx.session.projectDir = sourcePath + kPathSeparator;  // a file where the folder should be
    EXPECT_EQ(RunEntries(c(), {sourcePath}), 0);
    EXPECT_NE(c().status().runMessage.find("tmpinput.txt"), std::string::npos)
        << c().status().runMessage;
}

}  // namespace
}  // namespace lark

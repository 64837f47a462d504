#include "compiler/compile_file.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <algorithm>

#include "compiler/compiler.h"
#include "compiler/output_stage.h"
#include "compiler/source_stage.h"
#include "compiler/source_stream.h"
#include "compiler/variables.h"
#include "foundation/text.h"
#include "support/test_support.h"

namespace lark {
namespace {

using test::CompilerFixture;
using test::ReadFile;
using test::WriteFile;

// Compiles `entry` from the project folder into a fresh output and returns its lines.
class CompileFileTest : public ::testing::Test {
  protected:
    // Returns the full path, which a test needs when it later rewrites the file or sets its time.
    // The name may hold a subfolder, as in inputs/in.lkm.
    std::string source(const std::string& name, const std::string& content) {
        const std::string path = fx.project(name);
        WriteFile(path, content);
        return path;
    }

    std::vector<std::string> compile(const std::string& entry) {
        Compiler& c = *fx.compiler;
        c.sourceCache().distrust();  // as every entry of a run begins
        EXPECT_TRUE(OutputStage::of(c).open(fx.project("tmpinput.txt"), OutputKind::MxInput,
                                            OutputChannel::Mode::Truncate));
        CompileFile(c, entry, fx.session.projectDir, "", "", CompileMode::Whole);
        OutputStage::of(c).close();
        return SplitLines(ReadFile(OutputStage::of(c).path()));
    }

    std::string var(const std::string& name) { return LookupVariable(*fx.compiler, name); }

    CompilerFixture fx;
};

using Lines = std::vector<std::string>;

TEST_F(CompileFileTest, SectionsEndAtTheNextLabelLine) {
    // Without a label the compile covers the lines before the first label line; here [a] is the
    // first line, so nothing is written. Asking for [B] finds [b], so the case of a label does not
    // matter.
    source("s.lkf", "[a]\nfirst\n[b]\nsecond\n");
    EXPECT_EQ(compile("s.lkf"), Lines{});
    EXPECT_EQ(compile("s.lkf [a]"), Lines{"first"});
    EXPECT_EQ(compile("s.lkf [B]"), Lines{"second"});
}

TEST_F(CompileFileTest, InsertPassesContinuedParameterLines) {
    // The comma at the end of "x=1,y=2," carries the parameters on to "z=3". Both lines belong to
    // the insert, and "after" is the first line compiled normally again.
    source("part.lkm", "|x|,|y|,|z|\n");
    source("main.lkf", "insert,part\nx=1,y=2,\nz=3\nafter\n");
    EXPECT_EQ(compile("main.lkf"), (Lines{"1,2,3", "after"}));
}

TEST_F(CompileFileTest, InsertWithPointReadsNoParameterLine) {
    // The point after the name says that no parameters follow. The line "x=1" is therefore written
    // as ordinary text, and the module still sees the 5 set by the let.
    source("part.lkm", "in part |x|\n");
    source("main.lkf", "let,x=5\ninsert,part.\nx=1\n");
    EXPECT_EQ(compile("main.lkf"), (Lines{"in part 5", "x=1"}));
}

TEST_F(CompileFileTest, InsertOfALabelAloneCompilesASectionOfTheSameFile) {
    // The fini ends the main part before it runs into [part2], so "inside" comes from the insert
    // alone, and [part3] ends the inserted section.
    source("main.lkf", "insert,[part2].\nfini\n[part2]\ninside\n[part3]\nnot this\n");
    EXPECT_EQ(compile("main.lkf"), Lines{"inside"});
}

TEST_F(CompileFileTest, InsertWithSemicolonForgetsEveryVariable) {
    // A name without a value evaluates to itself, so the output "g_a" instead of "1" shows that
    // the variable was gone when the module ran.
    source("part.lkm", "|g_a|\n");
    source("main.lkf", "let,g_a=1\ninsert,part ;\n");
    EXPECT_EQ(compile("main.lkf"), Lines{"g_a"});
}

TEST_F(CompileFileTest, DefaultsGiveWayToTheInsertingLine) {
    // The default block also continues over a comma at the line end, giving a=1 and b=2. The
    // inserting line supplies b=7, which wins, while a keeps its default: "1 7".
    source("part.lkm", "default\na=1,\nb=2\n|a| |b|\n");
    source("main.lkf", "insert,part\nb=7\n");
    EXPECT_EQ(compile("main.lkf"), Lines{"1 7"});
}

TEST_F(CompileFileTest, ModulesAreSearchedInTheMacroFoldersButSourcesAreNot) {
    fx.session.projectMacrosDir = fx.dir.file("macros");
    WriteFile(fx.dir.file("macros/lib.lkm"), "from macros\n");
    WriteFile(fx.dir.file("macros/lib.lkf"), "never\n");
    source("inputs/in.lkm", "from inputs\n");
    source("main.lkf", "insert,lib.\ninsert,in.\n");
    EXPECT_EQ(compile("main.lkf"), (Lines{"from macros", "from inputs"}));

    source("other.lkf", "insert,lib.lkf.\n");
    compile("other.lkf");
    EXPECT_EQ(fx.compiler->status().stopRun, 1);
    EXPECT_EQ(fx.compiler->status().runMessage.substr(
                  0, fx.compiler->text("Messages.s9", "lib.lkf").size()),
              fx.compiler->text("Messages.s9", "lib.lkf"));
}

TEST_F(CompileFileTest, LinesAreWrittenOrDroppedByTheirForm) {
    // The let gives b=4, the single # line makes a=5 from it, and the written line shows "mx
    // line,5". Leading blanks turn a directive into ordinary text, which keeps its blanks, whereas
    // a line of nothing but blanks is dropped like an empty one.
    source("main.lkf",
           "let,b=4\n"
           "#a=|b+1|\n"
           "## a comment\n"
           "rem,also a comment\n"
           "   insert,not a directive\n"
           "\n"
           "   \n"
           "OPTION,ignored\n"
           "mx line,|a|\n"
           "fini\n"
           "after fini\n");
    EXPECT_EQ(compile("main.lkf"), (Lines{"   insert,not a directive", "mx line,5"}));
    EXPECT_EQ(var("a"), "5");
}

TEST_F(CompileFileTest, SkipEndsTheModuleButNotTheInsertingFile) {
    source("part.lkm", "before\nlet,repeat=skip\nskipped\n");
    source("main.lkf", "insert,part.\nafter\n");
    EXPECT_EQ(compile("main.lkf"), (Lines{"before", "after"}));
}

TEST_F(CompileFileTest, ASkipInAPlainModuleDoesNotCutTheInsertingFileLater) {
    source("part.lkm", "before\nlet,repeat=skip\nskipped\n");
    // The let after the insert is the point of this test: an assignment is where the skip took
    // effect in the module, so a value left behind in repeat could end main.lkf here and lose
    // "after 1".
    source("main.lkf", "insert,part.\nlet,x=1\nafter |x|\n");
    EXPECT_EQ(compile("main.lkf"), (Lines{"before", "after 1"}));
}

TEST_F(CompileFileTest, ResetForgetsGlobalsToo) {
    source("main.lkf", "let,g_a=1,b=2\nreset\n|g_a| |b|\n");
    EXPECT_EQ(compile("main.lkf"), Lines{"g_a b"});
}

TEST_F(CompileFileTest, AFailureTellsWhereInTheChainOfInsertedFiles) {
    source("sub.lkm", "fine\nmissing,|1/0|\n");
    source("main.lkf", "one\ntwo\ninsert,sub.\nnever\n");
    EXPECT_EQ(compile("main.lkf"), (Lines{"one", "two", "fine"}));
    const Compiler& c = *fx.compiler;
    EXPECT_EQ(c.status().stopRun, 1);
    const std::string where =
        c.text("Compiler.where", "sub.lkm", "2") + c.text("Compiler.insertedFrom", "main.lkf", "3");
    EXPECT_NE(c.status().runMessage.find("\n" + where), std::string::npos) << c.status().runMessage;
    EXPECT_TRUE(SourceStage::of(c).frames.empty());
}

TEST_F(CompileFileTest, MissingLabelsAndMarkersStopWithTheirMessages) {
    source("main.lkf", "line\n");
    compile("main.lkf [nowhere]");
    EXPECT_EQ(fx.compiler->status().runMessage,
              fx.compiler->text("Messages.s13", "main.lkf", "[nowhere]"));

    CompilerFixture other;
    WriteFile(other.project("m.lkm"), "no markers\n");
    Compiler& c = *other.compiler;
    OutputStage::of(c).open(other.project("tmpinput.txt"), OutputKind::MxInput,
                            OutputChannel::Mode::Truncate);
    CompileFile(c, "m", other.session.projectDir, "", "", CompileMode::Repeating);
    EXPECT_EQ(c.status().runMessage, c.text("Messages.s14", "repeat"));
}

TEST_F(CompileFileTest, AModuleThatInsertsItselfStopsAtTheDepthLimit) {
    source("self.lkm", "line\ninsert,self.\n");
    const Lines lines = compile("self.lkm");
    EXPECT_EQ(lines.size(), static_cast<size_t>(Compiler::kMaxInsertDepth));
    EXPECT_EQ(fx.compiler->status().runMessage.rfind(
                  fx.compiler->text("Compiler.tooDeep", "100", "self"), 0),
              0u)
        << fx.compiler->status().runMessage;
}

// The where-text of so deep a chain names its first and last three insertions and says
// how many lie between.
TEST_F(CompileFileTest, TheChainOfAModuleThatInsertsItselfIsShownByItsEnds) {
    source("main.lkf", "insert,self.\n");
    source("self.lkm", "insert,self.\n");
    compile("main.lkf");
    const Compiler& c = *fx.compiler;
    const std::string link = c.text("Compiler.insertedFrom", "self.lkm", "1");
    size_t links = 0;
    for (size_t at = c.status().runMessage.find(link); at != std::string::npos;
         at = c.status().runMessage.find(link, at + 1)) {
        ++links;
    }
    EXPECT_EQ(links, 5u) << c.status().runMessage;  // and the last one, from main.lkf
    EXPECT_NE(c.status().runMessage.find(c.text("Compiler.insertionsLeftOut", "93")),
              std::string::npos)
        << c.status().runMessage;
    EXPECT_NE(c.status().runMessage.find(c.text("Compiler.insertedFrom", "main.lkf", "1")),
              std::string::npos);
    EXPECT_LT(c.status().runMessage.size(), 1000u);
}

TEST_F(CompileFileTest, ALineOfSixteenFieldsStops) {
    source("main.lkf", "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o\na,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p\n");
    EXPECT_EQ(compile("main.lkf"), Lines{"a,b,c,d,e,f,g,h,i,j,k,l,m,n,o"});
    EXPECT_EQ(
        fx.compiler->status().runMessage.rfind(fx.compiler->text("Compiler.tooManyFields"), 0), 0u);
}

TEST_F(CompileFileTest, ALetOrHashLineWithoutAssignmentsDoesNothing) {
    source("main.lkf", "let\nLET\n#\nafter\n");
    EXPECT_EQ(compile("main.lkf"), Lines{"after"});
    EXPECT_EQ(fx.compiler->status().stopRun, 0) << fx.compiler->status().runMessage;
}

// File systems keep times in steps (up to two seconds on some shares): a module rewritten
// with the same size within one step looks unchanged by its time and size alone.
TEST_F(CompileFileTest, AModuleRewrittenWithinOneTimeStepIsReadAgain) {
    const std::string module = source("gen.lkm", "disp,1\n");
    source("main.lkf", "insert,gen.\n");
    EXPECT_EQ(compile("main.lkf"), Lines{"disp,1"});
    const auto stamp = std::filesystem::last_write_time(module);
    WriteFile(module, "disp,2\n");
    // Puts the old time back. The new text is as long as the old one, so neither time nor size
    // betrays the change, and only a fresh read can give "disp,2".
    std::filesystem::last_write_time(module, stamp);
    EXPECT_EQ(compile("main.lkf"), Lines{"disp,2"});
}

// Within one compile a module is checked once, until the compiler itself may have written
// a file: a module that a print block rewrites (to the same size) is read again.
TEST_F(CompileFileTest, AModuleWrittenByAPrintBlockIsReadAgainInTheSameCompile) {
    source("main.lkf",
           "print,gen.lkm\ndisp,1\nendprint\ninsert,gen.\n"
           "print,gen.lkm\ndisp,2\nendprint\ninsert,gen.\n");
    const Lines last = compile("main.lkf");
    // The lines of every piece the engine ran, then those of the last piece.
    std::string all;
    for (const std::string& input : fx.mx.inputs) {
        all += input;
    }
    for (const std::string& line : last) {
        all += line + "\n";
    }
    // The search for "disp,2" begins at the first "disp,1", so the order counts as well. A stale
    // copy of the module would give "disp,1" twice and fail the last check.
    const size_t one = all.find("disp,1");
    ASSERT_NE(one, std::string::npos) << all;
    EXPECT_NE(all.find("disp,2", one), std::string::npos) << all;
}

}  // namespace
}  // namespace lark

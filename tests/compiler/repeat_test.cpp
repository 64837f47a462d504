#include "compiler/repeat_block.h"

#include <gtest/gtest.h>

#include "compiler/apply_one_file.h"
#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/loop_variables.h"
#include "compiler/output_stage.h"
#include "compiler/variables.h"
#include "foundation/text.h"
#include "support/test_support.h"

namespace lark {
namespace {

using test::CompilerFixture;
using test::ReadFile;
using test::WriteFile;
using Lines = std::vector<std::string>;

// m.lkm is the repeated module, main.lkf inserts it; the compiled lines come back.
struct Compiled {
    Lines lines;
    std::string message;
};

Compiled CompileMain(CompilerFixture& fx, const std::string& module, const std::string& main,
                     const std::vector<std::string>& eachList = {}) {
    WriteFile(fx.project("m.lkm"), module);
    WriteFile(fx.project("main.lkf"), main);
    Compiler& c = *fx.compiler;
    c.eachList = eachList;
    EXPECT_TRUE(OutputStage::of(c).open(fx.project("tmpinput.txt"), OutputKind::MxInput,
                                        OutputChannel::Mode::Truncate));
    CompileFile(c, "main.lkf", fx.session.projectDir, "", "", CompileMode::Whole);
    OutputStage::of(c).close();
    return {SplitLines(ReadFile(OutputStage::of(c).path())), c.status().runMessage};
}

// Lines before and after the block show what is compiled once and what once per repetition. The
// body prints both loop variables, so repeat=3 gives body 1 3, body 2 3 and body 3 3 between lead
// and trail.
const std::string kCountModule = "lead\nrepeat\nbody |count| |repeat|\nendrepeat\ntrail\n";

// The fuzz targets' budget of repetitions leaves nested loops short, all of them together;
// without it (the program) a loop runs what it asks.
TEST(FuzzingRepetitionBudget, BoundsTheBodiesOfAllLoopsTogether) {
    CompilerFixture fx;
    WriteFile(fx.project("outer.lkm"), "repeat\ninsert,m\nrepeat=46000000\nendrepeat\n");
    FuzzingRepetitionBudget() = 5;
    const Compiled result = CompileMain(fx, kCountModule, "insert,outer\nrepeat=46000000\n");
    FuzzingRepetitionBudget().reset();
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(result.lines, (Lines{"lead", "body 1 46000000", "body 2 46000000", "body 3 46000000",
                                   "body 4 46000000", "trail"}));
    CompilerFixture unbounded;
    EXPECT_EQ(CompileMain(unbounded, kCountModule, "insert,m\nrepeat=7\n").lines.size(), 9u);
}

struct LoopCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and made of
    // letters and digits.
    const char* name;
    std::string module;
    std::string main;
    Lines expected;
};

void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.name;
}

class LoopCases : public ::testing::TestWithParam<LoopCase> {};

TEST_P(LoopCases, CompileTheirPartsAsOften) {
    CompilerFixture fx;
    const Compiled result = CompileMain(fx, GetParam().module, GetParam().main);
    // Checked besides the lines, so that a stop after the last expected line still fails the case.
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(result.lines, GetParam().expected);
}

// With repeat=2.5 the body runs twice but |repeat| still reads 2.5. Without a loop, or with a
// count below zero, the module goes through once without its repeat and endrepeat lines, and
// |count| gives its own name. In a single loop 3-1 arrives as 2, the ## line is passed over, and
// end closes the data in upper or lower case. A short line leaves f14 empty; a fifteenth field is
// not stored, so |f15| gives its own name. A double loop over A, B and C makes two pairs, A>B and
// B>C.
INSTANTIATE_TEST_SUITE_P(
    Repeat, LoopCases,
    ::testing::Values(
        LoopCase{"ByCount",
                 kCountModule,
                 "insert,m\nrepeat=3\nafter\n",
                 {"lead", "body 1 3", "body 2 3", "body 3 3", "trail", "after"}},
        LoopCase{"Zero", kCountModule, "insert,m\nrepeat=0\n", {"lead", "trail"}},
        LoopCase{
            "TextWithoutNumberIsZero", kCountModule, "insert,m\nrepeat=abc\n", {"lead", "trail"}},
        LoopCase{"HalvesRoundToEven",
                 kCountModule,
                 "insert,m\nrepeat=2.5\n",
                 {"lead", "body 1 2.5", "body 2 2.5", "trail"}},
        LoopCase{"NoRepeatCompilesTheWholeModuleOnce",
                 kCountModule,
                 "insert,m.\n",
                 {"lead", "body count ", "trail"}},
        LoopCase{"AValueBeforeZeroCompilesTheWholeModuleOnce",
                 kCountModule,
                 "insert,m\nrepeat=-2\n",
                 {"lead", "body count -2", "trail"}},
        LoopCase{"EndStopsAfterTheCurrentRepetition",
                 "repeat\nbody |count|\nif count=2 then repeat=end\nendrepeat\ntrail\n",
                 "insert,m\nrepeat=5\n",
                 {"body 1", "body 2", "trail"}},
        LoopCase{"SkipLeavesTheRestOfOneRepetition",
                 "repeat\na|count|\nif count=1 then repeat=skip\nb|count|\nendrepeat\n",
                 "insert,m\nrepeat=2\n",
                 {"a1", "a2", "b2"}},
        LoopCase{
            "SingleOverDataLines",
            "lead |count|\nrepeat\n|count|:|f1|:|f2|:|f3|:|repeat|\nendrepeat\ntrail |count|\n",
            "let,x=4\ninsert,m\nrepeat=single\nA,1\n## not data\nb,3-1,\"p,q\"\nc,|x|\nEND\n"
            "after\n",
            // Fields keep their case: a data line holds labels and names.
            {"lead count", "1:A:1::single", "2:b:2:p,q:single", "3:c:4::single", "trail 3",
             "after"}},
        LoopCase{"SingleWithFewerAndMoreFields",
                 "repeat\n|f1|.|f2|.|f14|.|f15|\nendrepeat\n",
                 "insert,m\nrepeat=single\na,b\n1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\nend\n",
                 {"a.b..f15", "1.2.14.f15"}},
        LoopCase{"EndInADataLoopReadsTheRestOfTheDataLines",
                 "repeat\nbody |f1|\nif f1=b then repeat=end\nendrepeat\ntrail\n",
                 "insert,m\nrepeat=single\na\nb\nc\nend\nafter\n",
                 {"body a", "body b", "trail", "after"}},
        // A skip leaves the rest of one repetition only: the trailing part and the
        // inserting file go on, even after lines that test for a skip.
        LoopCase{"SkipInTheLastRepetitionStaysInside",
                 "repeat\na|count|\nif count=2 then repeat=skip\nb|count|\nendrepeat\n"
                 "let,t=1\ntrail\n",
                 "insert,m\nrepeat=2\nlet,x=1\nafter\n",
                 {"a1", "b1", "a2", "trail", "after"}},
        LoopCase{"DataLinesWithoutEndRunToTheEndOfTheFile",
                 "repeat\n|f1|\nendrepeat\n",
                 "insert,m\nrepeat=single\na\nb\n",
                 {"a", "b"}},
        LoopCase{"DoubleOverPairsOfDataLines",
                 "repeat\n|count| |f1_s|>|f1_e| |f2_s|>|f2_e| |repeat|\nendrepeat\n",
                 "insert,m\nrepeat=double\nA,1\nB\nC,3\nend\nafter\n",
                 {"1 A>B 1> double", "2 B>C >3 double", "after"}},
        // The later line of a pair starts the next pair as the body saw it: a quoted text
        // is not evaluated again, nor cut at its comma.
        LoopCase{"DoublePassesTheLaterLineOnAsItStands",
                 "repeat\n|f1_s|>|f1_e| |f2_s|>|f2_e|\nendrepeat\n",
                 "insert,m\nrepeat=double\na,b\n\"p,q\",\"A-02\"\nc,d\nend\nafter\n",
                 {"a>p,q b>A-02", "p,q>c A-02>d", "after"}},
        LoopCase{"DoubleTakesAFirstLineEndAsData",
                 "repeat\n|f1_s|>|f1_e|\nendrepeat\n",
                 "insert,m\nrepeat=double\nend\nx\nend\nafter\n",
                 {"end>x", "after"}}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST(RepeatEach, NamesComeFromTheEachList) {
    CompilerFixture fx;
    // The digits after each are the number of repetitions, and |repeat| reads as the plain number:
    // each0000002 gives 2.
    const Compiled result = CompileMain(fx, "repeat\n|count| |each| |repeat|\nendrepeat\n",
                                        "insert,m\nrepeat=each0000002\n", {"AB01", "A-02"});
    EXPECT_EQ(result.message, "");
    // A name is stored as it stands, not evaluated: A-02 is no subtraction.
    EXPECT_EQ(result.lines, (Lines{"1 AB01 2", "2 A-02 2"}));
}

// Nested loops share their variables: an inner loop's count and field variables stay for
// the rest of the outer body, and an inner "end" also ends the outer loop.
TEST(RepeatNesting, LoopsOfAllKindsShareTheirVariables) {
    CompilerFixture fx;
    WriteFile(fx.project("count.lkm"), "repeat\nc|count|\nendrepeat\n");
    WriteFile(fx.project("each.lkm"), "repeat\ne|each|\nendrepeat\n");
    WriteFile(fx.project("pairs.lkm"), "repeat\nd|f1_s|-|f1_e|\nendrepeat\n");
    // The data lines x, y and end stand inside the outer body, so the double loop reads them
    // afresh in both outer repetitions. It fills f1_s and f1_e and leaves f1 alone, which is why
    // the last line can still print a and then b.
    const Compiled result = CompileMain(fx,
                                        "repeat\n"
                                        "s|count|,|f1|\n"
                                        "insert,pairs\nrepeat=double\nx\ny\nend\n"
                                        "insert,each\nrepeat=each0000001\n"
                                        "insert,count\nrepeat=2\n"
                                        "after inner |count| |f1|\n"
                                        "endrepeat\n",
                                        "insert,m\nrepeat=single\na\nb\nend\n", {"N001"});
    EXPECT_EQ(result.message, "");
    // The outer count goes on from the inner count loop's last value.
    EXPECT_EQ(result.lines, (Lines{"s1,a", "dx-y", "eN001", "c1", "c2", "after inner 2 a", "s3,b",
                                   "dx-y", "eN001", "c1", "c2", "after inner 2 b"}));
}

// The inner loop stops after i1 though asked for three repetitions, and leaves repeat at end. The
// outer body still finishes with rest; only then does the outer loop stop, after one repetition of
// four, and the trailing part follows.
TEST(RepeatNesting, AnInnerEndAlsoEndsTheOuterLoop) {
    CompilerFixture fx;
    WriteFile(fx.project("inner.lkm"), "repeat\ni|count|\nlet,repeat=end\nendrepeat\n");
    const Compiled result = CompileMain(
        fx, "repeat\no\ninsert,inner\nrepeat=3\nrest\nendrepeat\ntrail\n", "insert,m\nrepeat=4\n");
    EXPECT_EQ(result.lines, (Lines{"o", "i1", "rest", "trail"}));
}

// A run-list entry with loops of all four kinds nested in a count loop, data lines, skip
// and conditions on numbers, quoted texts and a model made earlier in the same source.
TEST(RepeatEndToEnd, SavesTheCompiledTextOfNestedLoopsAndConditions) {
    CompilerFixture fx;
    fx.session.saveSepOn = true;
    WriteFile(fx.project("outer.lkm"),
              "leading,|repeat|\n"
              "repeat\n"
              "o,|count|\n"
              "#if count=1 then kind=\"first\" else kind=\"later\"\n"
              "if kind=\"first\" then mark=* else mark=-\n"
              "note,|kind|,|mark|\n"
              "insert,names\nrepeat=each0000002\n"
              "insert,pairs\nrepeat=double\n10,a\n20,b\n25,c\nend\n"
              "endrepeat\n"
              "trailing,|count|\n");
    WriteFile(fx.project("names.lkm"), "repeat\nn,|count|,|each|\nendrepeat\n");
    WriteFile(fx.project("pairs.lkm"),
              "repeat\n"
              "if f1_e-f1_s>=10 then gap=ok else gap=short\n"
              "IF gap=short THEN repeat=skip\n"
              "p,|f1_s|,|f1_e|,|f2_s&f2_e|\n"
              "endrepeat\n"
              "pt,|count|,|repeat|\n");
    WriteFile(fx.project("rows.lkm"), "repeat\nr,|count|,|f1|,|f2|\nendrepeat\n");
    WriteFile(fx.project("main.lkf"),
              "moss\n"
              "insert,outer\nrepeat=2\n"
              "insert,rows\nrepeat=single\nx,1\n## no data\ny,|1+1|\nEND\n"
              "crea,road\n"
              "if exist(road) then seen=yes else seen=no\n"
              "result,|seen|\n"
              "disp\n");
    fx.compiler->eachList = {"AB01", "AB02"};
    ApplyOneFile(*fx.compiler, "main.lkf");
    EXPECT_EQ(fx.compiler->status().runMessage, "");
    EXPECT_EQ(ReadFile(fx.project("compiled_main.inp")),
              "moss\r\n"
              "leading,2\r\n"
              "o,1\r\nnote,first,*\r\nn,1,AB01\r\nn,2,AB02\r\np,10,20,ab\r\npt,2,double\r\n"
              "o,2\r\nnote,later,-\r\nn,1,AB01\r\nn,2,AB02\r\np,10,20,ab\r\npt,2,double\r\n"
              "trailing,2\r\n"
              "r,1,x,1\r\nr,2,y,2\r\n"
              "crea,road\r\n"
              "result,yes\r\n"
              "disp\r\n");
}

// A run that has to stop: expected holds the lines written before the stop, while key and argument
// build the message.
struct FailureCase {
    const char* name;
    std::string module;
    std::string main;
    Lines expected;
    std::string key;
    std::string argument;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FailureCases : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailureCases, StopWithTheirMessage) {
    CompilerFixture fx;
    const FailureCase& param = GetParam();
    const Compiled result = CompileMain(fx, param.module, param.main, {"AB01"});
    EXPECT_EQ(result.lines, param.expected);
    const std::string message = fx.compiler->text(param.key, param.argument, "1");
    // Searching back from position 0 tests for a beginning: the message must open with this text
    // and a newline, and what follows is not compared.
    EXPECT_EQ(result.message.rfind(message + "\n", 0), 0u) << result.message;
}

// The expected lines show how far a run gets. A missing endrepeat is reported only after both
// repetitions, hence body twice. An each without a whole number stops before lead is written, but
// the count 1e400, too large for a double, stops after it. With one name in the list, each0000002
// writes AB01 and stops on asking for name 2.
INSTANTIATE_TEST_SUITE_P(Repeat, FailureCases,
                         ::testing::Values(FailureCase{"NoRepeatLine",
                                                       "lead\n",
                                                       "insert,m\nrepeat=2\nnever\n",
                                                       {"lead"},
                                                       "Messages.s14",
                                                       "repeat"},
                                           FailureCase{"NoEndrepeatLine",
                                                       "lead\nrepeat\nbody\n",
                                                       "insert,m\nrepeat=2\nnever\n",
                                                       {"lead", "body", "body"},
                                                       "Messages.s14",
                                                       "endrepeat"},
                                           FailureCase{"EachWithoutNumber",
                                                       kCountModule,
                                                       "insert,m\nrepeat=each\nnever\n",
                                                       {},
                                                       "Loops.eachWithoutNumber",
                                                       "each"},
                                           FailureCase{"EachWithoutWholeNumber",
                                                       kCountModule,
                                                       "insert,m\nrepeat=each1.5\n",
                                                       {},
                                                       "Loops.eachWithoutNumber",
                                                       "each1.5"},
                                           // No loop counts that far: it would never end.
                                           FailureCase{"CountBeyondCounting",
                                                       kCountModule,
                                                       "insert,m\nrepeat=1e400\nnever\n",
                                                       {"lead"},
                                                       "Loops.countTooLarge",
                                                       "1e400"},
                                           FailureCase{"EachBeyondTheList",
                                                       "repeat\n|each|\nendrepeat\n",
                                                       "insert,m\nrepeat=each0000002\n",
                                                       {"AB01"},
                                                       "Loops.eachBeyondList",
                                                       "2"}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

// The modules above write these names between bars, so another spelling would break their loops.
// The number has no leading zeros and may take several digits: 10 with _e gives f10_e.
TEST(FieldVariable, NamesTheFieldsOfADataLine) {
    EXPECT_EQ(FieldVariable(1, ""), "f1");
    EXPECT_EQ(FieldVariable(9, "_s"), "f9_s");
    EXPECT_EQ(FieldVariable(10, "_e"), "f10_e");
    EXPECT_EQ(FieldVariable(14, ""), "f14");
    EXPECT_EQ(FieldVariable(123, "_s"), "f123_s");
}

}  // namespace
}  // namespace lark

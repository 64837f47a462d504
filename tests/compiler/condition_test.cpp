#include "compiler/condition.h"

#include <gtest/gtest.h>

#include "compiler/apply_one_file.h"
#include "compiler/compiler.h"
#include "compiler/variables.h"
#include "foundation/text.h"
#include "support/test_support.h"

namespace lark {
namespace {

using test::CompilerFixture;
using test::ReadFile;
using test::WriteFile;

// Runs main.lkf as a run-list entry; the variables stay for the test to read.
std::string RunMain(CompilerFixture& fx, const std::string& main) {
    WriteFile(fx.project("main.lkf"), main);
    ApplyOneFile(*fx.compiler, "main.lkf");
    return fx.compiler->status().runMessage;
}

std::string Var(CompilerFixture& fx, const std::string& name) {
    return LookupVariable(*fx.compiler, name);
}

struct ConditionCase {
    std::string lets;  // the assignments before the condition
    std::string line;  // the condition line; it sets r
    std::string r;     // r afterwards ("r" when nothing was assigned)
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the struct. Failing cases are then shown as readable text instead of raw bytes.
void PrintTo(const ConditionCase& c, std::ostream* os) {
    *os << c.lets << " / " << c.line;
}

class ConditionCases : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(ConditionCases, ApplyTheListOfTheirResult) {
    CompilerFixture fx;
    const ConditionCase& param = GetParam();
    // The lets do not assign r, so an r that no list has touched evaluates to its own name. That
    // tells "nothing was applied" apart from both results.
    EXPECT_EQ(RunMain(fx, "let," + param.lets + "\n" + param.line + "\n"), "");
    EXPECT_EQ(Var(fx, "r"), param.r) << param.lets << " / " << param.line;
}

// Ordering operators work on numbers: with a=10 the test a<9 is false, although "10" sorts before
// "9" as text. Equality works on texts, so 1 and 1.0 differ. In "a<>b" without values the names
// themselves are compared, "a" against "b", which gives t. A list is applied from left to right:
// q=1 comes first, so r=q+1 gives 2. The list after then may be empty, as in "then else r=f".
INSTANTIATE_TEST_SUITE_P(Operators, ConditionCases,
                         ::testing::Values(
                             // Numbers: a text without a number counts as 0.
                             ConditionCase{"a=12", "if a>=10 then r=1 else r=0", "1"},
                             ConditionCase{"a=9.5", "if a>=10 then r=1 else r=0", "0"},
                             ConditionCase{"a=abc", "if a>=10 then r=1 else r=0", "0"},
                             ConditionCase{"a=10", "if a=>10 then r=t else r=f", "t"},
                             ConditionCase{"a=2", "if a<=2 then r=t else r=f", "t"},
                             ConditionCase{"a=3", "if a=<2 then r=t else r=f", "f"},
                             ConditionCase{"a=10", "if a<9 then r=t else r=f", "f"},
                             ConditionCase{"a=10", "if a>9 then r=t else r=f", "t"},
                             // Texts: "=" and "<>" compare exactly, case and all.
                             ConditionCase{"a=1", "if a=1.0 then r=t else r=f", "f"},
                             ConditionCase{"a=Road", "if a=road then r=t else r=f", "f"},
                             ConditionCase{"a=Road", "if a<>road then r=t else r=f", "t"},
                             ConditionCase{"x=0", "if a<>b then r=t", "t"},
                             // Operator characters and commas inside quotes are not taken.
                             ConditionCase{"v=\"x>y,z\"", "if v=\"x>y,z\" then r=t else r=f", "t"},
                             ConditionCase{"v=\"a<>c\"", "if \"a<>b\"=v then r=t else r=f", "f"},
                             // Any case of the keywords, the three line forms, lists on both sides.
                             ConditionCase{"a=1", "IF a=1 THEN r=t ELSE r=f", "t"},
                             ConditionCase{"a=1", "#If a=2 Then r=t Else r=f", "f"},
                             ConditionCase{"a=1", "if,a=1 then r=t", "t"},
                             ConditionCase{"a=1", "if a=1 then q=1,r=q+1 else r=0", "2"},
                             ConditionCase{"a=1", "if a=2 then else r=f", "f"},
                             // No operator and no exist( form: nothing is assigned.
                             ConditionCase{"a=1", "if a then r=t else r=f", "r"},
                             ConditionCase{"a=1", "if exist() then r=t else r=f", "r"},
                             ConditionCase{"a=1", "if exist(a,b,c) then r=t else r=f", "r"}));

TEST(ConditionExist, RunsTheOutputSoFarBeforeAskingForAModel) {
    CompilerFixture fx;
    // The model terrain is there from the start, river is nowhere, and road comes from the crea
    // line alone. Getting road=1 therefore proves that the line had reached the engine before the
    // question was asked.
    fx.mx.models.insert("terrain");
    EXPECT_EQ(RunMain(fx,
                      "crea,road\n"
                      "if exist(road) then road=1 else road=0\n"
                      "if exist(\"terrain\") then terrain=1 else terrain=0\n"
                      "if exist(river) then river=1 else river=0\n"),
              "");
    EXPECT_EQ(Var(fx, "road"), "1");
    EXPECT_EQ(Var(fx, "terrain"), "1");
    EXPECT_EQ(Var(fx, "river"), "0");
    // The first test ran the piece with road in it; the empty pieces after it are not run.
    EXPECT_EQ(fx.mx.inputs.size(), 1u);
}

TEST(ConditionExist, AskForAStringOfAModelAfterRunningTheOutputSoFar) {
    CompilerFixture fx;
    // An entry without content is enough, since the condition asks whether the string is there and
    // not what it holds. XX01 fails for a missing string, river for a missing model.
    fx.mx.strings["road"]["CL01"] = {};
    EXPECT_EQ(RunMain(fx,
                      "crea,first\n"
                      "if exist(road,CL01) then cl=1 else cl=0\n"
                      "if exist(\"road\", \"XX01\") then xx=1 else xx=0\n"
                      "if exist(river,CL01) then river=1 else river=0\n"
                      "crea,second\n"),
              "");
    EXPECT_EQ(Var(fx, "cl"), "1");
    EXPECT_EQ(Var(fx, "xx"), "0");
    EXPECT_EQ(Var(fx, "river"), "0");
    // The second and third tests find no new output to run and so add no piece; "crea,second" goes
    // out at the end of the run.
    EXPECT_EQ(fx.mx.inputs.size(), 2u);  // the piece before the first test, and the rest
}

TEST(ConditionExist, TestsWithoutOneOrTwoArgumentsRunNothing) {
    CompilerFixture fx;
    // The two exist( lines stand between two crea lines, so a flush by either of them would split
    // the output and give two inputs.
    EXPECT_EQ(RunMain(fx, "crea,a\nif exist() then r=t\nif exist(a,b,c) then r=t\ncrea,b\n"), "");
    EXPECT_EQ(fx.mx.inputs.size(), 1u);  // one piece: neither test flushed the output
}

TEST(ConditionSkip, RepeatSkipLeavesTheRestOfTheModule) {
    CompilerFixture fx;
    WriteFile(fx.project("part.lkm"), "before\nif a=1 then repeat=skip\nskipped\n");
    // Makes the run leave its compiled text in compiled_main.inp, which is read below.
    fx.session.saveSepOn = true;
    EXPECT_EQ(RunMain(fx, "let,a=1\ninsert,part.\nafter\n"), "");
    // The skip set by a condition ends part.lkm alone, and main.lkf goes on with "after". The file
    // has CR LF line ends.
    EXPECT_EQ(ReadFile(fx.project("compiled_main.inp")), "before\r\nafter\r\n");
}

struct MalformedCase {
    std::string line;
    // Names the message text that is expected; body is filled into it as its argument.
    std::string key;
    std::string body;  // the line after "if,"
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.line;
}

class MalformedConditions : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedConditions, StopTheRun) {
    CompilerFixture fx;
    const MalformedCase& param = GetParam();
    // The let after the malformed line would set r to 1, so r staying 0 shows both that the run
    // stopped there and that no list of the line was applied.
    const std::string message = RunMain(fx, "let,r=0\n" + param.line + "\nlet,r=1\n");
    // The line break belongs to the comparison: it proves that the message text ends with the
    // body, before any description of the place follows.
    EXPECT_EQ(message.rfind(fx.compiler->text(param.key, param.body) + "\n", 0), 0u) << message;
    EXPECT_EQ(Var(fx, "r"), "0");
}

// The third line does contain a then, but after the else, and it has to be reported as a wrong
// order rather than as a missing then.
INSTANTIATE_TEST_SUITE_P(Conditions, MalformedConditions,
                         ::testing::Values(MalformedCase{"if a=1", "Loops.noThen", "a=1"},
                                           MalformedCase{"if a=1 r=2", "Loops.noThen", "a=1 r=2"},
                                           MalformedCase{"if a=1 else r=2 then r=3",
                                                         "Loops.elseBeforeThen",
                                                         "a=1 else r=2 then r=3"}));

}  // namespace
}  // namespace lark

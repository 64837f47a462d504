#include "compiler/evaluator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler/call_args.h"
#include "compiler/call_context.h"
#include "compiler/compiler.h"
#include "compiler/variable_stage.h"
#include "compiler/variables.h"
#include "support/test_support.h"

namespace lark {
namespace {

using ::testing::StartsWith;

using Call = std::vector<std::string>;  // the name as written, then the arguments

// The calls of the recording test functions f and g, in the order they ran.
std::vector<Call> recordedCalls;

std::string Record(CallContext, const CallArgs& args) {
    Call call{std::string(args.name)};
    call.insert(call.end(), args.argTable.begin(), args.argTable.end());
    recordedCalls.push_back(call);
    return "";
}

class EvaluatorTest : public ::testing::Test {
  protected:
    // The vector outlives each test, so it is emptied here; otherwise the calls of an earlier test
    // would appear in a later comparison.
    EvaluatorTest() {
        recordedCalls.clear();
        c.functions.add("f", Record);
        c.functions.add("g", Record);
    }
    test::CompilerFixture fx;
    Compiler& c = *fx.compiler;
};

struct ExpressionCase {
    const char* variables;  // an assignment list applied first
    const char* expression;
    const char* expected;
};

void PrintTo(const ExpressionCase& k, std::ostream* os) {
    *os << k.expression;
}

// EvaluatorTest already derives from ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring a second Test base.
class EvaluateCases : public EvaluatorTest, public ::testing::WithParamInterface<ExpressionCase> {};

TEST_P(EvaluateCases, GivesTheValue) {
    AssignList(c, GetParam().variables);
    EXPECT_EQ(Evaluate(c, GetParam().expression), GetParam().expected);
    EXPECT_EQ(c.status().stopRun, 0) << c.status().runMessage;
}

// Splitting at the last of the weakest operators makes equal ones group from the left: 10-4-3 is
// (10-4)-3 = 3 and 2^3^2 is (2^3)^2 = 64. With the text form in between, 2^0.5 becomes
// 1.4142135623731, whose square is written 2.00000000000001 and not 2. In the last case w holds
// the text x, so |w|*2 turns into x*2 = 10.
INSTANTIATE_TEST_SUITE_P(
    Expressions, EvaluateCases,
    ::testing::Values(
        // literals and leaves
        ExpressionCase{"", "\"abc\"", "abc"}, ExpressionCase{"", "\"abc", "\"abc"},
        ExpressionCase{"", " \"a,b&c\" ", "a,b&c"}, ExpressionCase{"", "EDGE", "EDGE"},
        ExpressionCase{"x=1", "  x ", "1"}, ExpressionCase{"x=1", "X", "X"},
        ExpressionCase{"", "5-", "5-"}, ExpressionCase{"", "1+2+", "1+2+"},
        // precedence: weakest operator split first, at its last occurrence
        ExpressionCase{"", "10-4-3", "3"}, ExpressionCase{"", "2^3^2", "64"},
        ExpressionCase{"", "1+2*3", "7"}, ExpressionCase{"", "\"a\" & 1+2", "a3"},
        ExpressionCase{"", "-3+5", "2"}, ExpressionCase{"", "EDGE+1", "1"},
        ExpressionCase{"", "12/4/3", "1"}, ExpressionCase{"x=4", "x*x-x", "12"},
        // brackets
        ExpressionCase{"", "(1+2)*3", "9"}, ExpressionCase{"", "((2))", "2"},
        ExpressionCase{"", "2*(3-(4-1))", "0"}, ExpressionCase{"", "f(a)+g(b)", "0"},
        // numbers pass through their text form at every step
        ExpressionCase{"", "7/2", "3.5"}, ExpressionCase{"", "1/3", "0.333333333333333"},
        ExpressionCase{"", "2^0.5*2^0.5", "2.00000000000001"}, ExpressionCase{"", "1E3+1", "1001"},
        ExpressionCase{"", "0.1*3", "0.3"},
        // bars inside an expression
        ExpressionCase{"w=3", "|w|+1", "4"}, ExpressionCase{"w=x,x=5", "|w|*2", "10"}));

TEST_F(EvaluatorTest, SiblingGroupsAreReducedFromTheRightIntoTemporaries) {
    EXPECT_EQ(Evaluate(c, "(1)+(2)"), "3");
    EXPECT_EQ(*VariableStage::of(c).varTable.find("zTMP00001"), "2");
    EXPECT_EQ(*VariableStage::of(c).varTable.find("zTMP00002"), "1");
}

TEST_F(EvaluatorTest, CallsAreReducedFromTheRightAndTheirArgumentsEvaluated) {
    AssignList(c, "a=A1,b=B1");
    EXPECT_EQ(Evaluate(c, "f(a)+g(b)"), "0");
    EXPECT_EQ(*VariableStage::of(c).varTable.find("zTMP00001"), "");
    EXPECT_EQ(*VariableStage::of(c).varTable.find("zTMP00002"), "");
    // g is reduced first, f last.
    EXPECT_EQ(recordedCalls, (std::vector<Call>{{"g", "B1"}, {"f", "A1"}}));
}

// G finds the function added as g, so the lookup ignores case. The names x, y and z have no
// variable here and stand for their own text.
TEST_F(EvaluatorTest, NestedCallsKeepTheOuterArguments) {
    Evaluate(c, "f(x, G(y, z))");
    // g's result is f's second argument; the name is given as written.
    EXPECT_EQ(recordedCalls, (std::vector<Call>{{"G", "y", "z"}, {"f", "x", ""}}));
}

// The outer quotes go, but the doubled quote inside and the comma stay. If the stored result were
// parsed again, "1+1" would turn into 2 and the second line would give 2x.
TEST_F(EvaluatorTest, AResultIsStoredLiterallyAndNeverParsedAgain) {
    EXPECT_EQ(Evaluate(c, "(\"a,\"\"b\")"), "a,\"\"b");
    EXPECT_EQ(Evaluate(c, "(\"1+1\")&x"), "1+1x");
}

TEST_F(EvaluatorTest, ApplyOperatorJoinsComputesOrGivesZero) {
    EXPECT_EQ(ApplyOperator(c, "a", '&', "1"), "a1");
    EXPECT_EQ(ApplyOperator(c, "2", '^', "10"), "1024");
    EXPECT_EQ(ApplyOperator(c, "x", '-', "3"), "-3");
    EXPECT_EQ(ApplyOperator(c, "2", '%', "3"), "0");
    EXPECT_EQ(ApplyOperator(c, "0", '*', "-1"), "0");
    EXPECT_EQ(c.status().stopRun, 0);
}

TEST(MatchParen, FindsThePartnerEitherWay) {
    EXPECT_EQ(MatchParen("(a(b)c)", 0, 1), 6u);
    EXPECT_EQ(MatchParen("(a(b)c)", 6, -1), 0u);
    EXPECT_EQ(MatchParen("(a(b)c)", 4, -1), 2u);
    EXPECT_EQ(MatchParen("(a(b)c", 0, 1), std::string_view::npos);
    EXPECT_EQ(MatchParen("a)", 1, -1), std::string_view::npos);
    EXPECT_EQ(MatchParen("(", 0, 1), std::string_view::npos);
}

// A square bracket lets the limit itself in and a round one keeps it out, separately for each end.
// With an empty mode just a value strictly between the limits is checked.
TEST(InRange, HonoursEachMode) {
    EXPECT_TRUE(InRange(1, 1, 2, "[]"));
    EXPECT_TRUE(InRange(2, 1, 2, "[]"));
    EXPECT_FALSE(InRange(1, 1, 2, "(]"));
    EXPECT_TRUE(InRange(2, 1, 2, "(]"));
    EXPECT_TRUE(InRange(1, 1, 2, "[)"));
    EXPECT_FALSE(InRange(2, 1, 2, "[)"));
    EXPECT_FALSE(InRange(1, 1, 2, "()"));
    EXPECT_TRUE(InRange(1.5, 1, 2, ""));
}

// The comma in (b,c) does not split, and evaluating that field drops its brackets. An empty text
// gives one empty argument, not an empty list.
TEST_F(EvaluatorTest, SplitArgsEvaluatesEachTopLevelField) {
    AssignList(c, "a=7");
    EXPECT_EQ(SplitArgs(c, "a, (b,c) ,\"d,e\""), (std::vector<std::string>{"7", "b,c", "d,e"}));
    EXPECT_EQ(SplitArgs(c, ""), (std::vector<std::string>{""}));
}

TEST_F(EvaluatorTest, SplitArgsTakesFifteenArguments) {
    const std::vector<std::string> args = SplitArgs(c, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
    ASSERT_EQ(args.size(), 15u);
    EXPECT_EQ(args[14], "15");
    EXPECT_EQ(c.status().stopRun, 0);
}

struct FailureCase {
    const char* expression;
    const char* key;
    const char* shown;  // %1 of the message
};

void PrintTo(const FailureCase& k, std::ostream* os) {
    *os << k.expression << " -> " << k.key;
}

class EvaluateFailures : public EvaluatorTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(EvaluateFailures, StopTheCompileWithTheirMessage) {
    const FailureCase& f = GetParam();
    Evaluate(c, f.expression);
    EXPECT_EQ(c.status().stopRun, 1);
    EXPECT_FALSE(c.text(f.key).empty()) << f.key << " is missing from the language file";
    EXPECT_THAT(c.status().runMessage, StartsWith(c.text(f.key, f.shown)));
}

// The message shows the operands at the moment of failure: in 1+2/(1-1) the bracket is already a
// temporary, hence 2/zTMP00001. The brackets of a)+(b are equal in number, yet the first one
// closes nothing. 1E308 is still a valid number; its product with 10 is not.
INSTANTIATE_TEST_SUITE_P(
    BadExpressions, EvaluateFailures,
    ::testing::Values(FailureCase{"1/0", "Compiler.divisionByZero", "1/0"},
                      FailureCase{"1+2/(1-1)", "Compiler.divisionByZero", "2/zTMP00001"},
                      FailureCase{"10^400", "Compiler.overflow", "10^400"},
                      FailureCase{"1E308*10", "Compiler.overflow", "1E308*10"},
                      FailureCase{")", "Compiler.closeWithoutOpen", ")"},
                      FailureCase{"a)+(b", "Compiler.closeWithoutOpen", "a)+(b"},
                      FailureCase{" \" ", "Compiler.loneQuote", "\""},
                      FailureCase{"|a", "Compiler.oddBars", "|a"},
                      FailureCase{"f(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16)",
                                  "Compiler.tooManyArguments",
                                  "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"}));

TEST_F(EvaluatorTest, ATextNestedTooDeeplyStopsTheCompileInsteadOfTheProgram) {
    const std::string brackets = std::string(20000, '(') + "1" + std::string(20000, ')');
    std::string sum = "1";
    for (int i = 0; i < 20000; ++i) {
        sum += "+1";
    }
    for (const std::string& expression : {brackets, sum}) {
        test::CompilerFixture local;
        Compiler& compiler = *local.compiler;
        Evaluate(compiler, expression);
        EXPECT_EQ(compiler.status().stopRun, 1);
        // The limit is on levels of evaluation, which a long sum reaches without brackets.
        EXPECT_NE(compiler.text("Compiler.tooNested").find("a+b+c"), std::string::npos);
        EXPECT_THAT(compiler.status().runMessage,
                    StartsWith(compiler.text("Compiler.tooNested", "2000")));
    }
    EXPECT_EQ(Evaluate(c, std::string(1000, '(') + "2" + std::string(1000, ')') + "*3"), "6");
}

}  // namespace
}  // namespace lark

#include "compiler/variables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/variable_stage.h"
#include "foundation/text.h"
#include "support/test_support.h"

namespace lark {
namespace {

using ::testing::StartsWith;

class VariablesTest : public ::testing::Test {
  protected:
    test::CompilerFixture fx;
    // Must stay below fx: members are initialized in order of declaration, and this reference is
    // taken from the fixture's compiler.
    Compiler& c = *fx.compiler;

    void expectFailure(const char* key, const std::string& shown) {
        EXPECT_EQ(c.status().stopRun, 1);
        EXPECT_FALSE(c.text(key).empty()) << key << " is missing from the language file";
        EXPECT_THAT(c.status().runMessage, StartsWith(c.text(key, shown)));
    }
};

struct AssignCase {
    const char* list;
    std::map<std::string, std::string> set;
    std::vector<std::string> unset;
};

// GoogleTest finds this overload by argument type and names a failing case by its list instead of
// dumping the struct.
void PrintTo(const AssignCase& k, std::ostream* os) {
    *os << k.list;
}

class AssignListCases : public VariablesTest, public ::testing::WithParamInterface<AssignCase> {};

TEST_P(AssignListCases, SetsEachNameInTurn) {
    AssignList(c, GetParam().list);
    EXPECT_EQ(c.status().stopRun, 0) << c.status().runMessage;
    for (const auto& [name, value] : GetParam().set) {
        const std::string* stored = VariableStage::of(c).varTable.find(name);
        ASSERT_NE(stored, nullptr) << name;
        EXPECT_EQ(*stored, value) << name;
    }
    for (const std::string& name : GetParam().unset) {
        EXPECT_EQ(VariableStage::of(c).varTable.find(name), nullptr) << name;
    }
}

// Assignments take effect from left to right: x is 1 when y=x+1 is worked out, giving 2. Commas
// inside quotes or parentheses do not split the list, so s keeps "p, q" and u is still found after
// f(1,2). Names and values lose their outer spaces, a name without "=" assigns nothing, and "e="
// stores an empty value. |w|+1 becomes 3+1 and is stored as 4.
INSTANTIATE_TEST_SUITE_P(Lists, AssignListCases,
                         ::testing::Values(AssignCase{"x=1,y=x+1", {{"x", "1"}, {"y", "2"}}, {}},
                                           AssignCase{"a=1,b", {{"a", "1"}}, {"b"}},
                                           AssignCase{" n = 5 ,", {{"n", "5"}}, {" n "}},
                                           AssignCase{"a=1,A=2", {{"a", "1"}, {"A", "2"}}, {}},
                                           AssignCase{"a=\"x=1\"", {{"a", "x=1"}}, {}},
                                           AssignCase{"s=\"p, q\",t=f(1,2),u=3",
                                                      {{"s", "p, q"}, {"t", ""}, {"u", "3"}},
                                                      {}},
                                           AssignCase{"w=3,v=|w|+1", {{"w", "3"}, {"v", "4"}}, {}},
                                           AssignCase{"e=", {{"e", ""}}, {}},
                                           AssignCase{"", {}, {""}}));

TEST_F(VariablesTest, AssigningAgainKeepsTheEntryInPlace) {
    AssignList(c, "a=1,b=2,a=3");
    ASSERT_EQ(VariableStage::of(c).varTable.size(), 2u);
    EXPECT_EQ(VariableStage::of(c).varTable.entries()[0].name, "a");
    EXPECT_EQ(VariableStage::of(c).varTable.entries()[0].value, "3");
}

TEST_F(VariablesTest, AFullTableStopsTheCompile) {
    for (size_t i = 0; i < VariableTable::kCapacity; ++i) {
        VariableStage::of(c).varTable.assign("v" + std::to_string(i), "x");
    }
    AssignList(c, "v1=ok, one more=1");
    EXPECT_EQ(*VariableStage::of(c).varTable.find("v1"), "ok");
    expectFailure("Compiler.tableFull", "one more");
}

TEST_F(VariablesTest, AnUnboundedValueStopsTheCompile) {
    // The parenthesis is never closed, so the comma before b does not end the field and the
    // message quotes the text through to its end.
    AssignList(c, "a=f(1,b=2");
    expectFailure("Compiler.unboundedField", "a=f(1,b=2");
}

TEST_F(VariablesTest, AQuotedValueWithEqualsSurvivesCompaction) {
    AssignList(c, "a=\"x=1\"");
    CompactVariables(c);
    EXPECT_EQ(*VariableStage::of(c).varTable.find("a"), "x=1");
}

TEST_F(VariablesTest, AResultLivesInATemporaryUntilTheNextCompaction) {
    AssignList(c, "b=2,A=1,ZTMPx=3");
    EXPECT_EQ(Evaluate(c, "(5)"), "5");
    EXPECT_EQ(*VariableStage::of(c).varTable.find("zTMP00001"), "5");
    int refreshed = 0;
    c.ui.variablesChanged = [&] { ++refreshed; };
    CompactVariables(c);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(VariableStage::of(c).varTable.find("zTMP00001"), nullptr);
    ASSERT_EQ(VariableStage::of(c).varTable.size(), 3u);
    EXPECT_EQ(VariableStage::of(c).varTable.entries()[0].name, "A");
    EXPECT_EQ(VariableStage::of(c).varTable.entries()[1].name, "b");
    EXPECT_EQ(VariableStage::of(c).varTable.entries()[2].name, "ZTMPx");
}

TEST_F(VariablesTest, TemporaryNamesCountUpWithAtLeastFiveDigits) {
    EXPECT_EQ(NewTempName(c), "zTMP00001");
    EXPECT_EQ(NewTempName(c), "zTMP00002");
    VariableStage::of(c).tmpVarCounter = 99999;
    EXPECT_EQ(NewTempName(c), "zTMP100000");
}

TEST_F(VariablesTest, LookupGivesTheValueOrTheName) {
    AssignList(c, "a=1");
    EXPECT_EQ(LookupVariable(c, "a"), "1");
    // An unknown name comes back as its own text, and case counts, so "A" does not find a.
    EXPECT_EQ(LookupVariable(c, "A"), "A");
}

struct SubstituteCase {
    const char* text;
    const char* expected;
};

void PrintTo(const SubstituteCase& k, std::ostream* os) {
    *os << k.text;
}

class SubstituteCases : public VariablesTest,
                        public ::testing::WithParamInterface<SubstituteCase> {};

TEST_P(SubstituteCases, ReplacesEachBarExpression) {
    AssignList(c, "x=1,name=\"Road A\"");
    VariableStage::of(c).varTable.assign(
        "again",
        "|x|+|x|");  // a value that holds bars is substituted again
    EXPECT_EQ(SubstituteExpressions(c, GetParam().text), GetParam().expected);
    EXPECT_EQ(c.status().stopRun, 0) << c.status().runMessage;
}

// The value of again is put in and its own bars are then replaced, giving 1+1; the sum is not
// worked out, since it stands outside the bars. An empty pair gives nothing, and the unknown X
// gives its name.
INSTANTIATE_TEST_SUITE_P(Texts, SubstituteCases,
                         ::testing::Values(SubstituteCase{"no bars", "no bars"},
                                           SubstituteCase{"a |x| b", "a 1 b"},
                                           SubstituteCase{"|x+1|,|name|", "2,Road A"},
                                           SubstituteCase{"|again|", "1+1"},
                                           SubstituteCase{"||", ""}, SubstituteCase{"|X|", "X"}));

TEST_F(VariablesTest, AnOddBarStopsTheCompile) {
    SubstituteExpressions(c, "a|x|b|c");
    expectFailure("Compiler.oddBars", "a|x|b|c");
}

TEST_F(VariablesTest, AValueThatRecreatesItsBarsStopsTheCompile) {
    for (const char* value : {"|r|", "|r||r|"}) {
        test::CompilerFixture fresh;
        Compiler& compiler = *fresh.compiler;
        VariableStage::of(compiler).varTable.assign("r", value);
        SubstituteExpressions(compiler, "|r|");
        EXPECT_EQ(compiler.status().stopRun, 1) << value;
        EXPECT_THAT(compiler.status().runMessage,
                    StartsWith(compiler.text("Compiler.substitutionWork", "100000", "|r|")));
    }
}

// The guard on the work of substitution is no limit on a long line of well-paired bars:
// thousands of expressions on one line are substituted, in time proportional to the line.
TEST_F(VariablesTest, ALongLineOfManyExpressionsIsSubstitutedWhole) {
    Compiler& compiler = *fx.compiler;
    VariableStage::of(compiler).varTable.assign("x", "7");
    std::string line;
    for (int i = 0; i < 11585; ++i) {
        line += "|x|";
    }
    EXPECT_EQ(SubstituteExpressions(compiler, line), std::string(11585, '7'));
    EXPECT_EQ(compiler.status().stopRun, 0) << compiler.status().runMessage;
}

TEST_F(VariablesTest, AnUnpairedBarInAVeryLongLineIsQuotedShortWithTheLinesLength) {
    Compiler& compiler = *fx.compiler;
    const std::string line = std::string(1000000, 'a') + "|";
    SubstituteExpressions(compiler, line);
    ASSERT_EQ(compiler.status().stopRun, 1);
    const std::string firstLine =
        compiler.status().runMessage.substr(0, compiler.status().runMessage.find('\n'));
    EXPECT_EQ(firstLine, compiler.text("Compiler.oddBars",
                                       std::string(kQuotedLineKept, 'a') + "... " +
                                           compiler.text("Compiler.lineLength", "1000001")));
}

}  // namespace
}  // namespace lark

// The evaluator against the reference that reads every text afresh: many generated texts
// (operators, quotes, groups, calls, bars, blanks, stray brackets, values holding bars,
// quotes and commas) evaluated twice each on two compilers must give the same values, the
// same temporaries, the same tables and the same failures.

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/line_templates.h"
#include "compiler/reference_evaluator.h"
#include "compiler/variable_stage.h"
#include "compiler/variables.h"
#include "support/test_support.h"

namespace lark {
namespace {

// Texts built at random from the pieces of the language, nested a few levels deep.
class TextGenerator {
  public:
    // The seed fixes the generator, but the distribution and the order in which operands are
    // evaluated are left to the C++ implementation, so another toolchain may build other texts
    // from the same seed. The tests do not mind, because both evaluators are given the same
    // finished text.
    explicit TextGenerator(unsigned seed) : random_(seed) {}

    // A depth of 0 or less forces an atom, which ends the recursion. Above that, three of nine
    // draws give an atom, three an operator between two parts, and one each a group, a call and an
    // odd text.
    std::string expression(int depth) {
        switch (depth <= 0 ? 0 : pick(9)) {
            case 0:
            case 1:
            case 2:
                return atom();
            case 3:
            case 4:
            case 5:
                return expression(depth - 1) + blank() + oneOf(kOperators) + blank() +
                       expression(depth - 1);
            case 6:
                return "(" + expression(depth - 1) + ")";
            case 7:
                return call(depth);
            default:
                return odd(depth);
        }
    }

  private:
    static constexpr std::string_view kOperators = "&+-*/^";

    // Needs n of at least 1: with 0 the upper bound n - 1 would wrap around to the largest size_t.
    size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
    char oneOf(std::string_view choices) { return choices[pick(choices.size())]; }
    std::string blank() { return pick(5) == 0 ? " " : ""; }

    std::string atom() {
        // Mixes names that kVariables defines with names it does not, such as x and EDGE, numbers
        // in several notations, quoted texts that hold operators, commas or brackets, and an empty
        // text, which leaves operators without an operand.
        static const std::vector<std::string> atoms{"a",       "b",         "count",
                                                    "q",       "qc",        "pipe",
                                                    "wrap",    "name",      "neg",
                                                    "big",     "tiny",      "zero",
                                                    "x",       "EDGE",      "1",
                                                    "2.5",     "0",         "1E3",
                                                    "0.1",     "3",         "1E15",
                                                    "\"x\"",   "\"a&b\"",   "\"\"",
                                                    "\"1,2\"", "\"p(1)q\"", "\"say \"hi\"\"",
                                                    " a ",     "",          "zTMP00001",
                                                    "f1",      "-1",        "1E-5",
                                                    "7.25",    "\"|\""};
        return atoms[pick(atoms.size())];
    }

    std::string call(int depth) {
        static const std::vector<std::string> names{"len",  "left",   "right", "mid",  "replace",
                                                    "find", "format", "abs",   "int",  "sqr",
                                                    "sgn",  "LEN",    "nofun", "char", "Left"};
        std::string text = names[pick(names.size())] + "(";
        // The number of arguments is drawn without regard to the function, so calls with too few
        // or too many come up as well, and both evaluators must treat them alike.
        const size_t arguments = 1 + pick(3);
        for (size_t i = 0; i < arguments; ++i) {
            text += (i > 0 ? "," : "") + expression(depth - 1);
        }
        return text + ")";
    }

    // Builds texts that are mostly broken: a bracket too many, one left open, a quote left open,
    // or a group directly behind something that need not be a function name. Quotes around a whole
    // expression may meet further quotes inside it.
    std::string odd(int depth) {
        switch (pick(6)) {
            case 0:
                return "|" + expression(depth - 1) + "|";
            case 1:
                return expression(depth - 1) + ")";
            case 2:
                return "(" + expression(depth - 1);
            case 3:
                return "\"" + expression(depth - 1);
            case 4:
                return expression(depth - 1) + "(" + expression(depth - 1) + ")";
            default:
                return "\"" + expression(depth - 1) + "\"";
        }
    }

    std::mt19937 random_;
};

// Two compilers with the same variables: one evaluates with the reference, one for real.
class EvaluatorReferenceTest : public ::testing::Test {
  protected:
    EvaluatorReferenceTest() {
        for (Compiler* c : {&reference(), &actual()}) {
            for (const auto& [name, value] : kVariables) {
                VariableStage::of(*c).varTable.assign(name, value);
            }
        }
    }
    Compiler& reference() { return *referenceFx_.compiler; }
    Compiler& actual() { return *actualFx_.compiler; }

    // Both compilers in the same state after the same work.
    void expectSame(const std::string& what, const std::string& expected, const std::string& got) {
        EXPECT_EQ(got, expected) << what;
        EXPECT_EQ(actual().status().runMessage, reference().status().runMessage) << what;
        // The table as the variables viewer shows it, the temporaries' names included.
        const VariableTable& want = VariableStage::of(reference()).varTable;
        const VariableTable& have = VariableStage::of(actual()).varTable;
        expectSameEntries(what, want.entries(), have.entries());
        expectSameEntries(what, want.temporaries(), have.temporaries());
        EXPECT_EQ(VariableStage::of(actual()).tmpVarCounter,
                  VariableStage::of(reference()).tmpVarCounter)
            << what;
    }

    void expectSameEntries(const std::string& what, const std::vector<Variable>& want,
                           const std::vector<Variable>& have) {
        ASSERT_EQ(have.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(have[i].name, want[i].name) << what;
            EXPECT_EQ(have[i].value, want[i].value) << what;
        }
    }

    // A line's end: the failure shown and cleared, the temporaries dropped.
    void endLine() {
        for (Compiler* c : {&reference(), &actual()}) {
            c->clearFailure();
            CompactVariables(*c);
        }
    }

    void compareEvaluate(const std::string& text) {
        // A difference that shows in the second round alone points to the kept parsed form rather
        // than to the parsing.
        for (int round = 0; round < 2; ++round) {  // the second time from the parsed form
            const std::string expected = reference::Evaluate(reference(), text);
            const std::string got = Evaluate(actual(), text);
            expectSame("Evaluate of " + text, expected, got);
            endLine();
        }
    }

    // Substituted as a text, then twice as a source line (its template made, then used).
    void compareSubstitute(const std::string& line) {
        for (int round = 0; round < 3; ++round) {
            const std::string expected = reference::SubstituteExpressions(reference(), line);
            std::string got;
            if (round == 0) {
                got = SubstituteExpressions(actual(), line);
            } else {
                got = "left from before";  // the storage of an earlier line
                SubstituteLine(actual(), line, got);
            }
            expectSame("substitution of " + line, expected, got);
            endLine();
        }
    }

  private:
    // The values are chosen to disturb a second reading: q holds quotes, qc a comma, pipe a single
    // bar, and wrap a whole expression in bars, which would turn into 14 with a=7 if it were
    // evaluated again. Being static, the list is ready before the constructor uses it.
    inline static const std::vector<std::pair<std::string, std::string>> kVariables{
        {"a", "7"},        {"b", "s"},           {"count", "3"},         {"q", "say \"hi\""},
        {"qc", "x,y"},     {"pipe", "|"},        {"wrap", "|a*2|"},      {"name", "North road"},
        {"neg", "-2.25"},  {"big", "123456789"}, {"tiny", "0.00001234"}, {"zero", "0"},
        {"f1", " padded "}};
    // Two complete fixtures, so that nothing one evaluator stores can reach the other.
    test::CompilerFixture referenceFx_;
    test::CompilerFixture actualFx_;
};

TEST_F(EvaluatorReferenceTest, GeneratedTextsGiveWhatTheReferenceGives) {
    TextGenerator generator(20240521);
    for (int i = 0; i < 6000; ++i) {
        // The depth runs from 1 to 5 in turn, which gives 1200 texts for each depth.
        compareEvaluate(generator.expression(1 + i % 5));
    }
}

TEST_F(EvaluatorReferenceTest, GeneratedLinesAreSubstitutedAsTheReferenceDoes) {
    TextGenerator generator(77);
    for (int i = 0; i < 1500; ++i) {
        // The depths 1 to 4 and 1 to 3 go round together, so all twelve pairs occur, 125 times
        // each. A generated text may hold bars of its own, which moves the place where an
        // expression ends; the plain "moss," and ",x," then become part of one.
        compareSubstitute("moss,|" + generator.expression(1 + i % 4) + "|,x,|" +
                          generator.expression(1 + i % 3) + "|");
    }
}

// The lines and condition sides of the speed benchmarks' shapes, over many repetitions,
// with the names of temporaries written into them and into values: the temporaries made
// and what their names read stay as they were.
TEST_F(EvaluatorReferenceTest, WorkloadShapesGiveWhatTheReferenceGives) {
    const std::vector<std::string> lines{
        "moss,p,|k|,|w*step|,|k+w|",
        "moss,q,|b&k|,|w-a|",
        "moss,row,|count|,|f1*2+f3|,|f2&\"x\"|,|f3|",
        "moss,c,|count|,|t|,|far|,|len(name&count)|",
        "moss,d,|left(name,count-int(count/8)*8)|,|right(name,1+count-int(count/5)*5)|,"
        "|mid(name,1+count-int(count/4)*4,3)|",
        "moss,e,|int(count/7)|,|abs(500-count)|,|len(t)+far|",
        "moss,seen,|len(name)&\"/\"&zTMP00001|,|zTMP00002|,|ref|",
        "moss,next,|abs(-1)|,|pipe&\"zTMP0000\"&\"2\"&pipe|,|zTMP00002|,|zTMP00003|"};
    const std::vector<std::string> texts{
        "count-int(count/3)*3",   "abs(count-500)",     "count*3", "a+count",
        "left(name,2)&zTMP00001", "zTMP00001&zTMP00002"};
    for (int count = 1; count <= 60; ++count) {
        for (Compiler* c : {&reference(), &actual()}) {
            auto& table = VariableStage::of(*c).varTable;
            table.assign("count", std::to_string(count));
            table.assign("k", std::to_string(3 * count));
            table.assign("w", std::to_string(7 + count));
            table.assign("step", "2");
            table.assign("t", count % 3 == 0 ? "fizz" : "-");
            table.assign("far", count % 2 == 0 ? "1" : "0");
            table.assign("f2", "r" + std::to_string(count));
            table.assign("f3", std::to_string(count % 7));
            table.assign("ref", "|zTMP0000" + std::to_string(1 + count % 3) + "|");
            VariableStage::of(*c).tmpVarCounter = count % 2 == 0 ? 0 : 99990 + count % 20;
        }
        for (const std::string& line : lines) {
            compareSubstitute(line);
        }
        for (const std::string& text : texts) {
            compareEvaluate(text);
        }
    }
}

TEST_F(EvaluatorReferenceTest, TextsAtAndBeyondTheNestingLimitFailAlike) {
    // The counts lie just below, at and above 2000. The test does not say which of them must fail,
    // just that both evaluators give the same value or the same message.
    for (const int n : {1998, 1999, 2000, 2001, 2500}) {
        std::string chain = "1";
        for (int i = 0; i < n; ++i) {
            chain += "+1";
        }
        compareEvaluate(chain);
        // Brackets nest n deep here, while the chain above has n operators in a row and no
        // brackets, so the limit is approached in two different ways.
        compareEvaluate(std::string(static_cast<size_t>(n), '(') + "a" +
                        std::string(static_cast<size_t>(n), ')'));
        // Puts the long chain inside a call and once more behind it, so depth counted for the
        // argument and not given back would show in the second half.
        compareEvaluate("len(" + chain + ")&" + chain);
    }
}

}  // namespace
}  // namespace lark

// What the compiler keeps from one repetition of a line to the next (the line's template,
// the parsed forms, the hints of the leaves) must not change what the line gives: a value
// that brings bars in one repetition only, results holding quotes and commas, the names of
// the temporaries, and caches that stay within their bounds.

#include <gtest/gtest.h>

#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/expression_cache.h"
#include "compiler/line_templates.h"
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

// m.lkm repeated three times by main.lkf with the parameters given; the compiled lines.
Lines CompileRepeated(CompilerFixture& fx, const std::string& body, const std::string& params) {
    WriteFile(fx.project("m.lkm"), "repeat\n" + body + "endrepeat\n");
    WriteFile(fx.project("main.lkf"), "insert,m\nrepeat=3," + params + "\n");
    Compiler& c = *fx.compiler;
    EXPECT_TRUE(OutputStage::of(c).open(fx.project("tmpinput.txt"), OutputKind::MxInput,
                                        OutputChannel::Mode::Truncate));
    CompileFile(c, "main.lkf", fx.session.projectDir, "", "", CompileMode::Whole);
    OutputStage::of(c).close();
    EXPECT_EQ(c.status().runMessage, "");
    return SplitLines(ReadFile(OutputStage::of(c).path()));
}

struct KeptCase {
    const char* name;
    std::string body;
    std::string params;
    Lines expected;
};

void PrintTo(const KeptCase& k, std::ostream* os) {
    *os << k.name;
}

class KeptCases : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptCases, GiveWhatEachRepetitionReadAfreshGives) {
    CompilerFixture fx;
    EXPECT_EQ(CompileRepeated(fx, GetParam().body, GetParam().params), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, KeptCases,
    ::testing::Values(
        // The second repetition's value holds bars: the rest of that line is searched
        // again from the value on; the lines before and after go through the template.
        KeptCase{"BarsInOneRepetition",
                 "#if count=2 then v=pipe&\"a\"&pipe else v=plain\nout,|v|,|count|\n",
                 "a=7,pipe=\"|\"",
                 {"out,plain,1", "out,7,2", "out,plain,3"}},
        // A value whose bars bring a value with bars again.
        KeptCase{"BarsThatBringBars",
                 "#if count=3 then v=pipe&\"w\"&pipe else v=x\nout,|v|,|count|\n",
                 "a=7,pipe=\"|\",w=pipe&\"a\"&pipe",
                 {"out,x,1", "out,x,2", "out,7,3"}},
        // Results holding a quote and a comma are kept in temporaries and joined as
        // they are.
        KeptCase{"QuotesAndCommasInResults",
                 "out,|mid(q,5,4)&count|,|left(qc,2)&count|\n",
                 "q=\"say \"hi\"\",qc=\"x,y\"",
                 {"out,\"hi\"1,x,1", "out,\"hi\"2,x,2", "out,\"hi\"3,x,3"}},
        // Every repetition names temporaries of its own, in the order of the pairs.
        KeptCase{
            "TemporariesAreNamedAnewEachTime",
            "out,|(a)(b)|,|len(a)+count|\n",
            "a=xy",
            {"out,zTMP00002zTMP00001,3", "out,zTMP00005zTMP00004,4", "out,zTMP00008zTMP00007,5"}},
        // A leaf that names no variable in the first repetition and one created after
        // it in the later ones.
        KeptCase{"LeavesFollowTheTable",
                 "out,|w&count|\n#w=count\n",
                 "",
                 {"out,w1", "out,12", "out,23"}}));

TEST(KeptForms, TheCacheOfFormsStaysWithinItsBound) {
    CompilerFixture fx;
    Compiler& c = *fx.compiler;
    for (size_t i = 0; i < 2 * ExpressionCache::kMaxForms + 10; ++i) {
        EXPECT_EQ(Evaluate(c, std::to_string(i) + "+1"), std::to_string(i + 1));
        EXPECT_LE(c.expressions().size(), ExpressionCache::kMaxForms);
        EXPECT_LE(c.expressions().bytes(), ExpressionCache::kMaxBytes);
    }
}

TEST(KeptForms, AFullCacheIsNotEmptiedWhileAFormInItIsEvaluated) {
    ExpressionCache cache;
    for (size_t i = 0; i < ExpressionCache::kMaxForms; ++i) {
        const std::string text = "v" + std::to_string(i);
        auto form = std::make_unique<ExpressionForm>(ParseExpression(text));
        ASSERT_NE(cache.keep(text, form, true), nullptr);
    }
    const ExpressionForm* first = cache.find("v0");
    auto form = std::make_unique<ExpressionForm>(ParseExpression("w"));
    EXPECT_EQ(cache.keep("w", form, false), nullptr);  // left with the caller
    EXPECT_NE(form, nullptr);
    EXPECT_EQ(cache.find("v0"), first);
    EXPECT_NE(cache.keep("w", form, true), nullptr);  // emptied, then kept
    EXPECT_EQ(cache.size(), 1u);
}

TEST(KeptForms, TheLineTemplatesStayWithinTheirBound) {
    CompilerFixture fx;
    Compiler& c = *fx.compiler;
    std::vector<std::string> lines;
    for (size_t i = 0; i < 2 * LineTemplates::kMaxLines + 10; ++i) {
        lines.push_back("line,|" + std::to_string(i) + "*2|");
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string written;
        SubstituteLine(c, lines[i], written);
        EXPECT_EQ(written, "line," + std::to_string(2 * i));
        EXPECT_LE(c.lineTemplates().size(), LineTemplates::kMaxLines);
    }
    // A text now stored where another was is given its own template.
    lines[0] = "other,|3*3|";
    std::string written;
    SubstituteLine(c, lines[0], written);
    EXPECT_EQ(written, "other,9");
}

}  // namespace
}  // namespace lark

// Every way a value can grow stops the compile once one value or line would pass the
// limit, with a message naming what grew and where, before the memory is asked for.

#include "compiler/value_limit.h"

#include <gtest/gtest.h>

#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/output_stage.h"
#include "compiler/variable_stage.h"
#include "compiler/variables.h"
#include "foundation/text.h"
#include "support/test_support.h"

namespace lark {
namespace {

using test::CompilerFixture;
using test::WriteFile;

struct GrowthCase {
    const char* what;
    const char* module;  // m.lkm, repeated 40 times by main.lkf: a value of 2^40 bytes
    const char* key;     // the message
    const char* named;   // what the message names
};

void PrintTo(const GrowthCase& k, std::ostream* os) {
    *os << k.what;
}

class GrowthCases : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(GrowthCases, StopAtTheLimitNamingWhatGrew) {
    CompilerFixture fx;
    Compiler& c = *fx.compiler;
    WriteFile(fx.project("m.lkm"), std::string("repeat\n") + GetParam().module + "\nendrepeat\n");
    WriteFile(fx.project("main.lkf"), "crea,before\n#a=x\ninsert,m\nrepeat=40\n");
    ASSERT_TRUE(OutputStage::of(c).open(fx.project("tmpinput.txt"), OutputKind::MxInput,
                                        OutputChannel::Mode::Truncate));
    CompileFile(c, "main.lkf", fx.session.projectDir, "", "", CompileMode::Whole);
    OutputStage::of(c).close();
    ASSERT_EQ(c.status().stopRun, 1);
    const std::string message = c.text(GetParam().key, GetParam().named, "16 MB");
    EXPECT_EQ(c.status().runMessage.rfind(message + "\n", 0), 0u) << c.status().runMessage;
    EXPECT_NE(c.status().runMessage.find("m.lkm"), std::string::npos) << c.status().runMessage;
    const std::string* a = VariableStage::of(c).varTable.find("a");
    ASSERT_NE(a, nullptr);
    EXPECT_LE(a->size(), kMaxTextBytes);
    EXPECT_GT(a->size(), kMaxTextBytes / 4);
}

INSTANTIATE_TEST_SUITE_P(Values, GrowthCases,
                         ::testing::Values(GrowthCase{"an & of the value with itself", "#a=a&a",
                                                      "Compiler.valueTooLong", "a&a"},
                                           GrowthCase{"a line with the value twice", "#a=|a||a|",
                                                      "Compiler.lineTooLong", "a"},
                                           GrowthCase{"a replace that doubles",
                                                      "#a=replace(a,\"x\",\"xx\")",
                                                      "Compiler.valueTooLong", "replace"}));

TEST(ValueLimit, AValueOfExactlyTheLimitIsHeldAndOneByteMoreIsNot) {
    CompilerFixture fx;
    Compiler& c = *fx.compiler;
    VariableStage::of(c).varTable.assign("half", std::string(kMaxTextBytes / 2, 'h'));
    AssignList(c, "whole=half&half,");
    ASSERT_EQ(c.status().stopRun, 0) << c.status().runMessage;
    EXPECT_EQ(VariableStage::of(c).varTable.find("whole")->size(), kMaxTextBytes);
    AssignList(c, "more=whole&\"+\",");
    EXPECT_EQ(c.status().stopRun, 1);
    EXPECT_EQ(c.status().runMessage,
              c.text("Compiler.valueTooLong", "whole&\"+\"", TextLimitText()));
    EXPECT_EQ(VariableStage::of(c).varTable.find("more"), nullptr);
}

TEST(ValueLimit, ALineOfExactlyTheLimitIsSubstitutedAndOneByteMoreIsNot) {
    CompilerFixture fx;
    Compiler& c = *fx.compiler;
    VariableStage::of(c).varTable.assign("v", std::string(kMaxTextBytes - 2, 'v'));
    EXPECT_EQ(SubstituteExpressions(c, "<|v|>").size(), kMaxTextBytes);
    ASSERT_EQ(c.status().stopRun, 0) << c.status().runMessage;
    SubstituteExpressions(c, "<|v|>!");
    EXPECT_EQ(c.status().runMessage, c.text("Compiler.lineTooLong", "v", TextLimitText()));
}

}  // namespace
}  // namespace lark

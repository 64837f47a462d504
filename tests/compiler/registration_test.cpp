// The tables of directives and functions that the compiler owns and others register into.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler/call_context.h"
#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/line_fields.h"
#include "compiler/output_stage.h"
#include "compiler/variables.h"
#include "foundation/text.h"
#include "support/test_support.h"

namespace lark {
namespace {

using test::CompilerFixture;
using test::ReadFile;
using test::WriteFile;
using ::testing::HasSubstr;

std::string Twice(CallContext, const CallArgs& args) {
    return args[0] + args[0];
}

std::string Other(CallContext, const CallArgs&) {
    return "other";
}

TEST(FunctionTable, ALaterRegistrationReplacesTheBodyInItsPlace) {
    FunctionTable table;
    table.add("a", Twice);
    table.add("b", Twice);
    table.add("a", Other);
    EXPECT_EQ(table.names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(table.find("a"), &Other);
    EXPECT_EQ(table.find("c"), nullptr);
}

TEST(FunctionTable, ARegisteredFunctionIsCalledWithItsEvaluatedArguments) {
    CompilerFixture fx;
    Compiler& c = *fx.compiler;
    c.functions.add("twice", Twice);
    AssignList(c, "x=ab");
    EXPECT_EQ(Evaluate(c, "TWICE(x)&\"-\""), "abab-");
    EXPECT_EQ(c.status().stopRun, 0) << c.status().runMessage;
}

TEST(FunctionTable, ACompilerWithoutFunctionsStopsAtTheFirstCall) {
    CompilerFixture fx;
    Compiler bare(fx.session, fx.hosts);
    EXPECT_EQ(Evaluate(bare, "1+len(abc)"), "");
    EXPECT_EQ(bare.status().stopRun, 1);
    EXPECT_EQ(bare.status().runMessage, bare.text("Compiler.noFunctions", "len"));
    // A group is no call and needs no function.
    Compiler groups(fx.session, fx.hosts);
    EXPECT_EQ(Evaluate(groups, "(1+2)*2"), "6");
    EXPECT_FALSE(groups.stopped());
}

TEST(FailCall, ShowsTheNameInLowerCaseAndTheArgumentsAsked) {
    CompilerFixture fx;
    Compiler& c = *fx.compiler;
    const std::vector<std::string> values{"a", "b", "c"};
    EXPECT_EQ(FailCall(c, CallArgs{"MiD", values}, 2), "");
    EXPECT_EQ(c.status().stopRun, 1);
    EXPECT_EQ(c.status().runMessage, c.text("Messages.s16") + ": mid(a,b)");
}

// A handler registered for a command word: it writes its first field and reads the next
// source line as its own.
void Echo(CallContext context, OpenSource& source, const LineFields& fields) {
    context.write("echo " + fields[1] + " " + source.stream.readLine());
}

TEST(CommandTable, ARegisteredCommandTakesTheLineAndReadsOn) {
    CompilerFixture fx;
    Compiler& c = *fx.compiler;
    c.commands.add("xlput", {Echo, {}, {}});  // the line alone: no template
    WriteFile(fx.project("main.lkf"), "before\nXLPUT, x ,y\nits line\nafter\n");
    ASSERT_TRUE(OutputStage::of(c).open(fx.project("tmpinput.txt"), OutputKind::MxInput,
                                        OutputChannel::Mode::Truncate));
    CompileFile(c, "main.lkf", fx.session.projectDir, "", "", CompileMode::Whole);
    OutputStage::of(c).close();
    EXPECT_EQ(c.status().stopRun, 0) << c.status().runMessage;
    EXPECT_EQ(SplitLines(ReadFile(OutputStage::of(c).path())),
              (std::vector<std::string>{"before", "echo x its line", "after"}));
}

TEST(DirectiveTable, FindsOnlyWhatIsRegisteredHereOrAsACommand) {
    DirectiveTable table;
    CommandTable commands;
    EXPECT_EQ(table.find("let"), nullptr);
    RegisterCompilerDirectives(table, commands);
    EXPECT_NE(table.find("let"), nullptr);
    EXPECT_EQ(table.find("LET"), nullptr);  // the line loop asks in lower case
    EXPECT_EQ(table.find("lett"), nullptr);
    EXPECT_EQ(table.find("xlput"), nullptr);  // known only once it is registered
    commands.add("xlput", {Echo, {}, {}});
    EXPECT_NE(table.find("xlput"), nullptr);
    EXPECT_TRUE(table.mayHave('x', 5));
}

}  // namespace
}  // namespace lark

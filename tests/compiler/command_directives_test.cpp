// The command dispatch: flush, template, parameter lines, handler; and drawxsection.

#include "compiler/command_directives.h"

#include <gtest/gtest.h>

#include "compiler/apply_one_file.h"
#include "compiler/call_context.h"
#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/line_fields.h"
#include "compiler/variables.h"
#include "foundation/text.h"
#include "support/test_support.h"

namespace lark {
namespace {

using test::CompilerFixture;
using test::WriteFile;

// What the handler saw when it ran.
struct Seen {
    int calls = 0;
    std::vector<std::string> fields;
    std::vector<std::string> values;  // of the variables in `names`
    size_t inputsRun = 0;             // pieces the engine had run by then
    std::string nextLine;             // the source line after the parameter lines
};
// The handler has no fixture to reach, so it reports through these globals. The fixture clears
// seen and sets engine for every test; a test must fill names before it runs a source.
Seen seen;
std::vector<std::string> names;
const test::FakeMx* engine = nullptr;

void Recorder(CallContext context, OpenSource& source, const LineFields& fields) {
    ++seen.calls;
    seen.fields = {fields[0], fields[1], fields[2]};
    for (const std::string& name : names) {
        seen.values.push_back(context.lookup(name));
    }
    seen.inputsRun = engine->inputs.size();
    seen.nextLine = source.stream.readLine();
}

constexpr const char* kMasks =
    "mask1=\"????\",mask2=\"????\",mask3=\"????\",mask4=\"????\",mask5=\"????\","
    "mask6=\"????\",mask7=\"????\",mask8=\"????\",";

class CommandDirectives : public ::testing::Test {
  protected:
    CommandDirectives() {
        seen = {};
        engine = &fx.mx;
        CommandTable& commands = fx.compiler->commands;
        commands.add("labelmove", {Recorder, {}, "labelmove"});
        commands.add("ditch_pips", {Recorder, {}, "ditch_pips"});
        commands.add("trimsection", {Recorder, kMasks, "trimsection"});
        commands.add("ditch_list", {Recorder, "\xE1xs=\"?\",\xE1xe=\"?\",", "ditch_list"});
        commands.add("xlput", {Recorder, {}, {}});
    }
    std::string run(const std::string& source) {
        WriteFile(fx.project("main.lkf"), source);
        ApplyOneFile(*fx.compiler, fx.project("main.lkf"));
        return fx.compiler->status().runMessage;
    }
    void settings(const std::string& content) { WriteFile(fx.session.settingsIniPath, content); }
    CompilerFixture fx;
};

TEST_F(CommandDirectives, RunTheOutputThenTheTemplateWithTheParameterLinesWinning) {
    // The template has assignments under its default line and then text to compile. It ends at the
    // next section, so "never" must not appear in the output.
    settings(
        "[Language]\r\nlang=English\r\n"
        "[COMMAND:labelmove]\r\nrem,the defaults\r\ndefault\r\norder=1234,keep=yes\r\n"
        "template line |order|\r\n[COMMAND:other]\r\nnever\r\n");
    names = {"order", "keep"};
    // The comma after 4321 carries the parameters on to the next line. Both lines are therefore
    // taken before the handler runs, and "item line" is the first one it can read.
    EXPECT_EQ(run("crea,first\nlabelmove,DES,M???\norder=4321,\nlast=1\nitem line\nafter\n"), "");
    ASSERT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.fields, (std::vector<std::string>{"labelmove", "DES", "M???"}));
    // The parameter line replaces order, while keep still has the template's value.
    EXPECT_EQ(seen.values, (std::vector<std::string>{"4321", "yes"}));
    EXPECT_EQ(seen.inputsRun, 1u);  // the line above ran before the command
    EXPECT_NE(fx.mx.inputs[0].find("crea,first"), std::string::npos);
    EXPECT_EQ(seen.nextLine, "item line");
    ASSERT_EQ(fx.mx.inputs.size(), 2u);
    // The template's text is compiled after the parameter lines were read, so it shows 4321 and
    // not the default 1234.
    EXPECT_NE(fx.mx.inputs[1].find("template line 4321"), std::string::npos) << fx.mx.inputs[1];
    EXPECT_NE(fx.mx.inputs[1].find("after"), std::string::npos);
    EXPECT_EQ(fx.mx.inputs[1].find("never"), std::string::npos);
}

TEST_F(CommandDirectives, FixedDefaultsComeFirstThenTheTemplateThenTheParameterLines) {
    settings(
        "[COMMAND:trimsection]\r\ndefault\r\nmask2=\"T???\",mask3=\"T???\",dist=0\r\n"
        "[COMMAND:ditch_list]\r\ndefault\r\nbasexls=\"ditch\"\r\n");
    names = {"mask1", "mask2", "mask3", "mask4", "mask8", "dist"};
    EXPECT_EQ(run("trimsection,CS01\nmask3=\"P???\",dist=2\n"), "");
    // All three sources show here: mask1 keeps the fixed default, mask2 comes from the template,
    // and mask3 and dist from the parameter line, which overrides the template.
    EXPECT_EQ(seen.values, (std::vector<std::string>{"????", "T???", "P???", "????", "????", "2"}));

    // The recorder adds to the values, so those of the first run have to go.
    seen = {};
    // The escape ends before the x, which is no hex digit: each name is one byte E1 followed by xs
    // or xe.
    names = {"\xE1xs", "\xE1xe", "basexls"};
    EXPECT_EQ(run("ditch_list,MC10\n\xE1xe=250\n"), "");
    EXPECT_EQ(seen.values, (std::vector<std::string>{"?", "250", "ditch"}));
}

TEST_F(CommandDirectives, AMissingTemplateStopsBeforeTheHandler) {
    settings("[COMMAND:labelmove]\r\ndefault\r\norder=1234\r\n");
    const std::string message = run("ditch_pips,MC10\nbasexls=\"x\"\n");
    // Only the first line is compared, as more text may follow the message itself.
    EXPECT_EQ(message.substr(0, message.find('\n')),
              fx.compiler->text("Messages.s13", "Larkspire.ini", "[COMMAND:ditch_pips]"));
    EXPECT_EQ(seen.calls, 0);
}

TEST_F(CommandDirectives, ACommandWithoutATemplateTakesItsLineAlone) {
    names = {"a"};
    EXPECT_EQ(run("crea,first\nXLPUT, x ,y\na=1\n"), "");
    ASSERT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.fields, (std::vector<std::string>{"XLPUT", "x", "y"}));
    EXPECT_EQ(seen.values, std::vector<std::string>{"a"});  // the next line is no parameter
    EXPECT_EQ(seen.inputsRun, 0u);                          // the handler runs what it needs
    EXPECT_EQ(seen.nextLine, "a=1");
}

TEST_F(CommandDirectives, DrawXSectionOnlyAssignsItsParameterLines) {
    EXPECT_EQ(run("crea,first\ndrawxsection,ignored\nscale=|2*100|,sheet=\"A1\"\nlet,g_s=scale\n"),
              "");
    // The bars are worked out before the assignment, so scale holds 200 and not the expression.
    EXPECT_EQ(LookupVariable(*fx.compiler, "scale"), "200");
    EXPECT_EQ(LookupVariable(*fx.compiler, "sheet"), "A1");
    ASSERT_EQ(fx.mx.inputs.size(), 1u);  // the line above ran; the command wrote nothing
    EXPECT_NE(fx.mx.inputs[0].find("crea,first"), std::string::npos);
}

TEST_F(CommandDirectives, ACommandWithoutParameterLinesAtTheEndOfTheSourceKeepsItsDefaults) {
    settings("[COMMAND:trimsection]\r\ndefault\r\ndist=0\r\n");
    names = {"mask1", "dist"};
    // The source ends right after the command, without even a line end; looking for parameter
    // lines there must not fail or lose the defaults.
    EXPECT_EQ(run("trimsection,CS01"), "");
    EXPECT_EQ(seen.values, (std::vector<std::string>{"????", "0"}));
    EXPECT_EQ(run("drawxsection"), "");
}

}  // namespace
}  // namespace lark

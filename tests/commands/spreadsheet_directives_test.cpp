// The spreadsheet's command words in a compiled source: xlput and xlmacro with their
// fields, and the ditch and earthwork commands behind the command dispatch.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/spreadsheet_directives.h"
#include "compiler/apply_one_file.h"
#include "hosts/unavailable_spreadsheet.h"
#include "support/spreadsheet_fixture.h"

namespace lark::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SpreadsheetDirectives : public SpreadsheetCompilerFixture, public ::testing::Test {
  protected:
    SpreadsheetDirectives() {
        RegisterSpreadsheetCommands(compiler->commands);
        std::filesystem::create_directories(project("excel"));
        WriteFile(project("excel/ditch.xls"), "");
        sheet = &calc.addWorkbook(project("excel/ditch.xls")).addSheet("Data");
        WriteFile(session.settingsIniPath,
                  "[COMMAND:ditch_list]\r\ndefault\r\nbasexls=\"ditch\",id=\"D1\"\r\n"
                  "[COMMAND:ditch_pips]\r\ndefault\r\nbasexls=\"ditch\"\r\n");
    }
    std::string Run(const std::string& source) {
        WriteFile(project("main.lkf"), source);
        ApplyOneFile(*compiler, project("main.lkf"));
        return compiler->status().runMessage;
    }
    FakeSheet* sheet;
};

// With r = 2 the row field r+1 gives 3, and the value field joins its text with r to =A1*2. Both
// are worked out before the cell is written.
TEST_F(SpreadsheetDirectives, XlPutEvaluatesItsFields) {
    EXPECT_EQ(Run("let,r=2\r\nxlput,\"ditch\",\"Data\",r+1,2,\"=A1*\"&r\r\n"), "");
    EXPECT_EQ(sheet->formulas[std::make_pair(3, 2)], "=A1*2");
}

TEST_F(SpreadsheetDirectives, XlPutTakesAValueBeginningWithEqualsAsAFormulaAsWritten) {
    // Unquoted, after the bars are substituted; quoted, as an expression as before.
    EXPECT_EQ(Run("let,r=2\r\nxlput,\"ditch\",\"Data\",5,2,=B2*2\r\n"
                  "xlput,\"ditch\",\"Data\",6,2,=B|r|+1\r\n"
                  "xlput,\"ditch\",\"Data\",7,2,\"=B2*2\"\r\n"),
              "");
    EXPECT_EQ(sheet->formulas[std::make_pair(5, 2)], "=B2*2");
    EXPECT_EQ(sheet->formulas[std::make_pair(6, 2)], "=B2+1");
    EXPECT_EQ(sheet->formulas[std::make_pair(7, 2)], "=B2*2");
}

// The variable a arrives as the text 5. The empty field between a and x must stay as an empty
// argument, or x would move to second place.
TEST_F(SpreadsheetDirectives, XlMacroPassesArgumentsUpToTheLastFieldThatIsNotEmpty) {
    calc.macros["Standard.Module1.Build"] = [](auto&, auto&) { return true; };
    EXPECT_EQ(Run("let,a=5\r\nxlmacro,\"Module1.Build\",a,,\"x\"\r\n"), "");
    ASSERT_EQ(calc.macroCalls.size(), 1u);
    const auto& arguments = calc.macroCalls[0].arguments;
    ASSERT_EQ(arguments.size(), 3u);
    EXPECT_EQ(std::get<std::string>(arguments[0].value), "5");
    EXPECT_EQ(std::get<std::string>(arguments[1].value), "");
    EXPECT_EQ(std::get<std::string>(arguments[2].value), "x");
}

// The missing spreadsheet must be reported with its own message, even with another line after the
// command.
TEST_F(SpreadsheetDirectives, XlMacroWithoutASpreadsheetStopsTheRun) {
    calc.running = false;
    EXPECT_THAT(Run("xlmacro,\"Module1.Build\"\r\nrem,never\r\n"),
                HasSubstr(compiler->text("Messages.s8")));
}

// The id comes from the template and the master from the line under the command, so both sources
// of parameters have to be merged. The text returned by the macro must reach the engine as a line
// of input, with the line end added.
TEST_F(SpreadsheetDirectives, DitchListTakesItsTemplateAndParameterLinesAndWritesTheResult) {
    FakeMx::Point first, last;
    first.numbers[3] = 10;
    last.numbers[3] = 90;
    mx.strings["design"]["M001"] = {first, last};
    calc.macros["Quorvel.Ditch.ConvertListToLinemode"] = [](auto&, MacroResult& result) {
        result.byReference[2] = "stri,design,X001";
        return true;
    };
    EXPECT_EQ(Run("ditch_list,design\r\nmast=\"M001\",ditchL=\"L\",ditchR=\"R\"\r\n"), "");
    ASSERT_EQ(calc.macroCalls.size(), 1u);
    const auto& arguments = calc.macroCalls[0].arguments;
    EXPECT_EQ(std::get<std::string>(arguments[1].value), "D1");
    EXPECT_EQ(std::get<double>(arguments[7].value), 10);  // the template's "?" start
    ASSERT_FALSE(mx.inputs.empty());
    EXPECT_THAT(mx.inputs.back(), HasSubstr("stri,design,X001\r\n"));
}

// The source names only the model; the workbook comes from the template, and the model is passed
// in upper case.
TEST_F(SpreadsheetDirectives, DitchPipsRunsItsMacro) {
    calc.macros["Quorvel.Ditch.aaDrawPips"] = [](auto&, auto&) { return true; };
    EXPECT_EQ(Run("ditch_pips,design\r\n"), "");
    ASSERT_EQ(calc.macroCalls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calc.macroCalls[0].arguments[1].value), "DESIGN");
}

TEST_F(SpreadsheetDirectives, WithoutTheSpreadsheetInTheBuildEachCommandStopsTheRunSayingSo) {
    UnavailableSpreadsheetHost unavailable;
    hosts.spreadsheet = &unavailable;
    mx.strings["design"]["M001"] = {FakeMx::Point{}, FakeMx::Point{}};
    for (const std::string line : {"xlput,\"ditch\",\"Data\",1,1,2", "xlmacro,\"Module1.Build\"",
                                   "ditch_pips,design", "ditch_list,design"}) {
        mx.inputs.clear();
        compiler->clearFailure();
        EXPECT_THAT(Run("crea,before\r\n" + line +
                        "\r\nmast=\"M001\",ditchL=\"L\",ditchR=\"R\"\r\ncrea,after\r\n"),
                    HasSubstr(compiler->text("Spreadsheet.notAvailable")))
            << line;
        for (const std::string& input : mx.inputs) {
            EXPECT_THAT(input, ::testing::Not(HasSubstr("crea,after"))) << line;
        }
    }
}

}  // namespace
}  // namespace lark::test

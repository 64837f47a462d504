// xlput, xlmacro, ditch_pips and ditch_list against a fake spreadsheet.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/macro_name.h"
#include "commands/spreadsheet_commands.h"
#include "compiler/variable_stage.h"
#include "support/spreadsheet_fixture.h"

namespace lark::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// std::get throws if the argument holds another type, so this helper and Number below check the
// type passed to the macro as well as its value.
std::string Text(const MacroArgument& argument) {
    return std::get<std::string>(argument.value);
}
double Number(const MacroArgument& argument) {
    return std::get<double>(argument.value);
}

// Puts the workbook in place twice: as an empty file in the project's excel folder and as an open
// book with the same path in the fake spreadsheet. Tests can then write just ditch and look at the
// sheet Data for the result.
class SpreadsheetCommands : public SpreadsheetCompilerFixture, public ::testing::Test {
  protected:
    SpreadsheetCommands() {
        std::filesystem::create_directories(project("excel"));
        WriteFile(project("excel/ditch.xls"), "");
        // The sheet belongs to the fake spreadsheet; the fixture keeps only a pointer to it.
        sheet = &calc.addWorkbook(project("excel/ditch.xls")).addSheet("Data");
    }
    FakeSheet* sheet;
};

// The file extension and the quotes around a book name are dropped, and a name without a library
// goes to Standard. A module is required, so Build and Book.xla!Build are refused, as are empty
// parts and names with more than three parts.
TEST(MacroNames, ExcelStyleNamesBecomeLibraryModuleAndMacro) {
    struct Case {
        const char* written;
        const char* library;
        const char* module;
        const char* macro;
    };
    for (const Case& c : {Case{"Quorvel.xla!Ditch.aaDrawPips", "Quorvel", "Ditch", "aaDrawPips"},
                          Case{"'My Book.xls'!Module1.Build", "My Book", "Module1", "Build"},
                          Case{"Lib.Module1.Build", "Lib", "Module1", "Build"},
                          Case{"Module1.Build", "Standard", "Module1", "Build"}}) {
        const std::optional<MacroName> name = ParseMacroName(c.written);
        ASSERT_TRUE(name) << c.written;
        EXPECT_EQ(name->library, c.library);
        EXPECT_EQ(name->module, c.module);
        EXPECT_EQ(name->macro, c.macro);
    }
    for (const char* refused : {"Build", "", "a..b", "Book.xla!Build", "!M.B", "a.b.c.d"}) {
        EXPECT_FALSE(ParseMacroName(refused)) << refused;
    }
}

TEST_F(SpreadsheetCommands, PutCellWritesFormulasNumbersAndTexts) {
    PutCell(*compiler, "ditch", "Data", "1", "2", "=A1*2");
    PutCell(*compiler, "ditch", "Data", "2", "2", "12.5");
    PutCell(*compiler, "ditch", "Data", "3", "2", "0012 abc");
    EXPECT_FALSE(compiler->stopped()) << compiler->status().runMessage;
    EXPECT_EQ(sheet->formulas[std::make_pair(1, 2)], "=A1*2");
    EXPECT_EQ(sheet->cell(2, 2).kind, CellValue::Kind::Number);
    EXPECT_EQ(sheet->cell(2, 2).number, 12.5);
    EXPECT_EQ(sheet->cell(3, 2).kind, CellValue::Kind::Text);
    EXPECT_EQ(sheet->cell(3, 2).text, "0012 abc");
}

TEST_F(SpreadsheetCommands, PutCellWithARowThatIsNoNumberStopsBeforeTouchingTheWorkbook) {
    PutCell(*compiler, "ditch", "Data", "one", "2", "x");
    EXPECT_TRUE(compiler->stopped());
    EXPECT_THAT(compiler->status().runMessage, HasSubstr("\"one\""));
    EXPECT_TRUE(calc.calls.empty());
}

TEST_F(SpreadsheetCommands, PutCellOnAMissingSheetNamesIt) {
    PutCell(*compiler, "ditch", "Totals", "1", "1", "x");
    EXPECT_TRUE(compiler->stopped());
    EXPECT_THAT(compiler->status().runMessage, HasSubstr("Totals"));
}

TEST_F(SpreadsheetCommands, MacroByNameGetsItsArguments) {
    calc.macros["Standard.Module1.Build"] = [](auto&, auto&) { return true; };
    RunMacroByName(*compiler, {"Module1.Build"});
    RunMacroByName(*compiler, {"Module1.Build", "a", "", "x"});
    std::vector<std::string> thirteen{"Module1.Build"};
    for (int i = 1; i <= 13; ++i) {
        thirteen.push_back(std::to_string(i));
    }
    RunMacroByName(*compiler, thirteen);
    EXPECT_FALSE(compiler->stopped()) << compiler->status().runMessage;
    ASSERT_EQ(calc.macroCalls.size(), 3u);
    EXPECT_TRUE(calc.macroCalls[0].arguments.empty());
    ASSERT_EQ(calc.macroCalls[1].arguments.size(), 3u);
    EXPECT_EQ(Text(calc.macroCalls[1].arguments[1]), "");
    EXPECT_EQ(calc.macroCalls[2].arguments.size(), 13u);
}

TEST_F(SpreadsheetCommands, MacroFailuresStopTheRun) {
    calc.macros["Standard.Module1.Broken"] = [](auto&, auto&) { return false; };
    RunMacroByName(*compiler, {"Module1.Broken"});
    EXPECT_THAT(compiler->status().runMessage, HasSubstr("Module1.Broken"));
    compiler->clearFailure();
    RunMacroByName(*compiler, {"Build"});
    EXPECT_THAT(compiler->status().runMessage, HasSubstr("\"Build\""));
    compiler->clearFailure();
    calc.running = false;
    RunMacroByName(*compiler, {"Module1.Build"});
    EXPECT_THAT(compiler->status().runMessage, HasSubstr(compiler->text("Messages.s8")));
    EXPECT_THAT(compiler->status().runMessage, HasSubstr("pipe,name=larkspire"));
}

TEST_F(SpreadsheetCommands, DitchPipsPassesThePathAndTheModelInUpperCase) {
    calc.macros["Quorvel.Ditch.aaDrawPips"] = [](auto&, auto&) { return true; };
    Set("basexls", "ditch");
    DitchPips(*compiler, "design");
    ASSERT_EQ(calc.macroCalls.size(), 1u);
    EXPECT_EQ(Text(calc.macroCalls[0].arguments[0]), project("excel/ditch.xls"));
    EXPECT_EQ(Text(calc.macroCalls[0].arguments[1]), "DESIGN");
    calc.macros["Quorvel.Ditch.aaDrawPips"] = [](auto&, auto&) { return false; };
    DitchPips(*compiler, "design");
    EXPECT_THAT(compiler->status().runMessage, HasSubstr(compiler->text("Messages.s12")));
}

// Sets up a call that succeeds, which each test then changes. The master string M001 has chainages
// in its fourth number, from 100 at the first point to 460.5 at the last, and a question mark asks
// for these ends.
class DitchListCommand : public SpreadsheetCommands {
  protected:
    DitchListCommand() {
        FakeMx::Point first, last;
        first.numbers[3] = 100;
        last.numbers[3] = 460.5;
        mx.strings["design"]["M001"] = {first, FakeMx::Point{}, last};
        Set("basexls", "ditch");
        Set("id", "d1x");
        Set("mast", "M001");
        Set("ditchL", "L");
        Set("ditchR", "R001");
        // The hex escape ends at the x, which is no hex digit, so the name is one byte E1 followed
        // by xs. The escape keeps that byte independent of the encoding of this source.
        Set("\xE1xs", "?");
        Set("\xE1xe", "?");
        // The macro answers through its third argument, index 2, which is passed by reference. The
        // text is read from the fixture at the time of the call, so a test can change it after the
        // constructor has run.
        calc.macros["Quorvel.Ditch.ConvertListToLinemode"] = [this](auto& arguments,
                                                                    MacroResult& result) {
            result.byReference[2] = returned;
            (void)arguments;
            return true;
        };
    }
    std::string returned = "line one\r\nline two";
};

TEST_F(DitchListCommand, PassesTheSettingsAndWritesWhatTheMacroReturns) {
    DitchList(*compiler, "design");
    ASSERT_FALSE(compiler->stopped()) << compiler->status().runMessage;
    ASSERT_EQ(calc.macroCalls.size(), 1u);
    const auto& a = calc.macroCalls[0].arguments;
    ASSERT_EQ(a.size(), 11u);
    EXPECT_EQ(Text(a[0]), project("excel/ditch.xls"));
    EXPECT_EQ(Text(a[1]), "D1");
    EXPECT_TRUE(a[2].byReference);
    EXPECT_EQ(Text(a[3]), "design");
    EXPECT_EQ(Text(a[4]), "M001");
    EXPECT_EQ(Text(a[5]), "L   ");
    EXPECT_EQ(Text(a[6]), "R001");
    EXPECT_EQ(Number(a[7]), 100);    // start: the first chainage
    EXPECT_EQ(Number(a[8]), 460.5);  // end: the last chainage
    EXPECT_EQ(Number(a[9]), 100);
    EXPECT_EQ(Number(a[10]), 460.5);
    EXPECT_EQ(Output(), "line one\r\nline two\r\n");
}

// A given start of 120.5 replaces the first chainage in argument 7 but leaves argument 9 at 100.
TEST_F(DitchListCommand, GivenChainagesAreReadAsNumbers) {
    Set("\xE1xs", "120.5");
    Set("\xE1xe", "300");
    DitchList(*compiler, "design");
    ASSERT_EQ(calc.macroCalls.size(), 1u);
    EXPECT_EQ(Number(calc.macroCalls[0].arguments[7]), 120.5);
    EXPECT_EQ(Number(calc.macroCalls[0].arguments[8]), 300);
    EXPECT_EQ(Number(calc.macroCalls[0].arguments[9]), 100);
}

TEST_F(DitchListCommand, StopsWithAMessageAndWritesNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"master string missing", [this] { Set("mast", "X999"); }, "\"X999\""},
        {"master unset", [this] { VariableStage::of(*compiler).varTable.assign("mast", "mast"); },
         "mast"},
        {"chainage is no number", [this] { Set("\xE1xs", "abc"); }, "\"abc\""},
        {"macro fails",
         [this] {
             calc.macros["Quorvel.Ditch.ConvertListToLinemode"] = [](auto&, auto&) {
                 return false;
             };
         },
         compiler->text("Messages.s12")},
        {"empty result", [this] { returned = ""; }, "ConvertListToLinemode"},
        {"not running", [this] { calc.running = false; }, compiler->text("Messages.s8")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        compiler->clearFailure();
        Set("mast", "M001");
        Set("\xE1xs", "?");
        returned = "line one";
        calc.running = true;
        calc.macros["Quorvel.Ditch.ConvertListToLinemode"] = [this](auto&, MacroResult& r) {
            r.byReference[2] = returned;
            return true;
        };
        c.arrange();
        DitchList(*compiler, "design");
        EXPECT_TRUE(compiler->stopped());
        EXPECT_THAT(compiler->status().runMessage, HasSubstr(c.expected));
    }
    EXPECT_EQ(Output(), "");
}

}  // namespace
}  // namespace lark::test

// The workbook functions, the spreadsheet commands and the earthwork fill in a real Calc.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <filesystem>

#include "commands/earthwork_command.h"
#include "commands/spreadsheet_commands.h"
#include "compiler/call_args.h"
#include "compiler/output_stage.h"
#include "functions/workbook_functions.h"
#include "hosts/uno/uno_spreadsheet_host.h"
#include "support/headless_calc.h"
#include "support/spreadsheet_fixture.h"

namespace lark::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class CalcCommands : public CompilerFixture, public ::testing::Test {
  protected:
    CalcCommands()
        : host(std::make_unique<uno::UnoSpreadsheetHost>(office.connect(), "WINDOWS-1250")) {
        hosts.spreadsheet = host.get();
        OutputStage::of(*compiler).open(project("tmpinput.txt"), OutputKind::MxInput,
                                        OutputChannel::Mode::Truncate);
        std::filesystem::create_directories(project("excel"));
    }
    void SetUp() override { ASSERT_TRUE(office.started()) << office.failure(); }
    void Book(const std::string& path, const std::vector<SheetCells>& sheets) {
        std::string failure;
        ASSERT_TRUE(MakeWorkbook(office.connect(), path, sheets, failure)) << failure;
    }
    void Set(const std::string& name, const std::string& value) {
        AssignList(*compiler, name + "=\"" + value + "\"");
    }
    std::string XlGet(const std::vector<std::string>& arguments) {
        return XlGetFunction(*compiler, CallArgs{"xlget", arguments});
    }
    std::string GetName(const std::vector<std::string>& arguments) {
        return GetNameFunction(*compiler, CallArgs{"getname", arguments});
    }
    HeadlessCalc office;
    std::unique_ptr<SpreadsheetHost> host;
};

TEST_F(CalcCommands, CellsWrittenAndReadBackWithGetNameInBothOrders) {
    Book(project("excel/names.xls"), {{"Data", {{"alpha", "1"}, {" Beta ", "2", "two"}}}});
    Book(project("cells.ods"), {{"Sheet1", {}}});
    PutCell(*compiler, "cells.ods", "Sheet1", "1", "1", "21");
    PutCell(*compiler, "cells.ods", "Sheet1", "1", "2", "=A1*2");
    PutCell(*compiler, "cells.ods", "Sheet1", "2", "1", "a text");
    ASSERT_FALSE(compiler->stopped()) << compiler->status().runMessage;
    EXPECT_EQ(XlGet({"cells.ods", "Sheet1", "1", "2"}), "42");
    EXPECT_EQ(XlGet({"cells.ods", "Sheet1", "2", "1"}), "a text");
    EXPECT_EQ(GetName({"beta", "2", "names", "Data"}), "two");
    EXPECT_EQ(GetName({"names", "Data", "1", "ALPHA"}), "1");
    EXPECT_EQ(GetName({"gamma", "1", "names", "Data"}), "");
    ASSERT_FALSE(compiler->stopped()) << compiler->status().runMessage;
    EXPECT_EQ(XlGet({"nowhere", "Sheet1", "1", "1"}), "");
    EXPECT_THAT(compiler->status().runMessage,
                HasSubstr(compiler->text("Outputs.s8") + ": nowhere.xls"));
}

TEST_F(CalcCommands, AWorkbookLockedByALeftoverLockFileIsNamedInTheMessage) {
    Book(project("locked.ods"), {{"Sheet1", {{"1"}}}});
    // As a session of the same user that ended without closing it leaves it.
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    const passwd* user = getpwuid(geteuid());
    WriteFile(project(".~lock.locked.ods#"), std::string(",") + (user ? user->pw_name : "") + "," +
                                                 host + ",01.01.2026 10:00,file:///x;");
    EXPECT_EQ(XlGet({"locked.ods", "Sheet1", "1", "1"}), "");
    EXPECT_THAT(compiler->status().runMessage, HasSubstr(".~lock.locked.ods#"));
}

TEST_F(CalcCommands, MacrosGetNoneThreeOrThirteenArguments) {
    RunMacroByName(*compiler, {"Quorvel.Ditch.Record"});
    RunMacroByName(*compiler, {"Quorvel.xla!Ditch.Record", "a", "", "x"});
    std::vector<std::string> thirteen{"Quorvel.Ditch.Record"};
    for (int i = 1; i <= 13; ++i) {
        thirteen.push_back(std::to_string(i));
    }
    RunMacroByName(*compiler, thirteen);
    ASSERT_FALSE(compiler->stopped()) << compiler->status().runMessage;
    EXPECT_THAT(office.macroLog(),
                ElementsAre("Record", "Record|a||x", "Record|1|2|3|4|5|6|7|8|9|10|11|12|13"));
    RunMacroByName(*compiler, {"Quorvel.Ditch.Missing"});
    EXPECT_THAT(compiler->status().runMessage, HasSubstr("Quorvel.Ditch.Missing"));
}

TEST_F(CalcCommands, DitchListWritesTheMacrosTextAsMxInput) {
    Book(project("excel/ditch.xls"), {{"Data", {}}});
    FakeMx::Point first, last;
    first.numbers[3] = 100;
    last.numbers[3] = 300;
    mx.strings["design"]["M001"] = {first, last};
    Set("basexls", "ditch");
    Set("id", "d1");
    Set("mast", "M001");
    Set("ditchL", "L");
    Set("ditchR", "R");
    Set("\xE1xs", "?");
    Set("\xE1xe", "250.5");
    DitchList(*compiler, "design");
    ASSERT_FALSE(compiler->stopped()) << compiler->status().runMessage;
    OutputStage::of(*compiler).close();
    EXPECT_EQ(ReadFile(OutputStage::of(*compiler).path()),
              "rem,D1 design M001\r\nrem,ditches L   R   \r\n");
    EXPECT_THAT(office.macroLog(),
                ElementsAre("ConvertListToLinemode|" + project("excel/ditch.xls") +
                            "|D1|design|[M001]|[L   ]|[R   ]| 100| 250.5| 100| 300"));
    Set("id", "ER");  // the test macro fails for this identifier
    compiler->clearFailure();
    OutputStage::of(*compiler).reopen(OutputChannel::Mode::Truncate);
    DitchList(*compiler, "design");
    OutputStage::of(*compiler).close();
    EXPECT_EQ(ReadFile(OutputStage::of(*compiler).path()), "");
    EXPECT_THAT(compiler->status().runMessage, HasSubstr(compiler->text("Messages.s12")));
}

class CalcEarthwork : public CalcCommands {
  protected:
    void SetUp() override {
        CalcCommands::SetUp();
        // The template: two data rows (10 and 11), a formula in row 10, totals in row 12.
        Book(project("earthwork.ods"),
             {{"cover", {{"cover sheet"}}},
              {"original fm",
               {{},
                {},
                {},
                {},
                {},
                {},
                {},
                {},
                {},
                {"", "", "", "", "", "", "", "", "", "", "", "", "",
                 "", "", "", "", "", "", "", "", "", "", "", "", "=L10*2"},
                {},
                {"", "", "", "", "", "", "", "", "", "", "totals", "=SUM(L10:L11)"}}}});
        ASSERT_TRUE(host->bindWorkbook(project("earthwork.ods")));  // the user's open workbook
        Set("txt992", "ew992.txt");
        Set("txt992h0", "ew992h0.txt");
        Set("txt994", "ew994.txt");
        Set("id", "fm1");
        Set("ew_karakter", "1");
        Set("ew_t\xFCk\xF6r1", "T");
        Set("ew_t\xFCk\xF6r2", "F");
        Set("ew_r\xE9zs\xFBl\xE1"
            "b",
            "L");
        Set("ew_\xE1rok", "A");
        WriteFile(project("ew992.txt"), VolumeLine(100, 10, 1) + "\r\n" + VolumeLine(120, 20, 2) +
                                            "\r\n" + VolumeLine(140, 0, 0) + "\r\n");
        WriteFile(project("ew994.txt"), SectionHeader(120) + "\r\n" +
                                            SectionPointLine(-4, 10, "T001") + "\r\n" +
                                            SectionPointLine(0, 10, "T002") + "\r\n" +
                                            SectionPointLine(4, 10, "T003") + "\r\n\r\n");
    }
    std::string Cell(int row, int column) {
        return XlGet({"earthwork.ods", "FM1", std::to_string(row), std::to_string(column)});
    }
};

TEST_F(CalcEarthwork, NewSheetFromTheTemplateThenAmend) {
    Set("fillmode", "new");
    EarthworkToExcel(*compiler);
    ASSERT_FALSE(compiler->stopped()) << compiler->status().runMessage;
    // One copy of row 10 went in: the totals moved to row 13 and sum the three rows.
    EXPECT_EQ(Cell(13, 11), "totals");
    EXPECT_EQ(Cell(13, 12), "30");
    EXPECT_EQ(Cell(11, 26), "40");  // the copied row's formula
    EXPECT_EQ(Cell(10, 11), "100");
    EXPECT_EQ(Cell(11, 12), "20");
    EXPECT_EQ(Cell(11, 16), "8");  // P: the section width at 120
    EXPECT_EQ(Cell(10, 16), "");   // 100 has no section
    EXPECT_EQ(Cell(12, 17), "0");  // Q, S, U, Y of a line of zeros
    EXPECT_EQ(Cell(12, 25), "0");
    EXPECT_EQ(Cell(2, 10), "FM1");
    EXPECT_EQ(Cell(2, 11).size(), std::string("09.03.27. 14:05").size());

    Set("fillmode", "amend");
    WriteFile(project("ew992.txt"), VolumeLine(100, 11, 1) + "\r\n" + VolumeLine(120, 22, 2) +
                                        "\r\n" + VolumeLine(140, 33, 3) + "\r\n");
    EarthworkToExcel(*compiler);
    ASSERT_FALSE(compiler->stopped()) << compiler->status().runMessage;
    EXPECT_EQ(Cell(12, 12), "33");
    EXPECT_EQ(Cell(13, 12), "66");
    EXPECT_EQ(Cell(14, 11), "");
}

TEST_F(CalcEarthwork, WithoutTheTemplateTheUsersSheetIsKept) {
    Book(project("other.ods"), {{"FM1", {{"user data"}}}});
    ASSERT_TRUE(host->bindWorkbook(project("other.ods")));
    Set("fillmode", "new");
    EarthworkToExcel(*compiler);
    EXPECT_THAT(compiler->status().runMessage, HasSubstr("original fm"));
    EXPECT_EQ(XlGet({"other.ods", "FM1", "1", "1"}), "user data");
}

}  // namespace
}  // namespace lark::test

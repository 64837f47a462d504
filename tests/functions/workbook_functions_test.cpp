// The workbook functions and the workbook path resolution, against a fake spreadsheet.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "compiler/call_args.h"
#include "compiler/evaluator.h"
#include "foundation/path_separator.h"
#include "functions/workbook_functions.h"
#include "functions/workbook_path.h"
#include "support/spreadsheet_fixture.h"

namespace lark::test {
namespace {

// Calls the function with ready-made arguments, so the parsing of expressions plays no part;
// SourceExpressionsCallBothFunctions goes through Evaluate instead.
std::string GetName(Compiler& compiler, const std::vector<std::string>& arguments) {
    return GetNameFunction(compiler, CallArgs{"getname", arguments});
}
std::string XlGet(Compiler& compiler, const std::vector<std::string>& arguments) {
    return XlGetFunction(compiler, CallArgs{"xlget", arguments});
}

// Joins the fixture's compiler and its fake spreadsheet, calc, with GoogleTest. Workbooks are
// registered in calc under the same full path that the resolution is expected to find.
class WorkbookFunctions : public SpreadsheetCompilerFixture, public ::testing::Test {
  protected:
    // A workbook file in the project (the resolution needs it to exist) and in the fake.
    FakeSheet& AddBook(const std::string& relative, const std::string& sheet = "Data") {
        const std::string path = project(relative);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The file stays empty because the cells come from the fake; only its existence matters to
        // the path resolution.
        WriteFile(path, "");
        // A workbook already known to the fake is reused, so a second call with the same path adds
        // a sheet to it.
        FakeWorkbook* book = calc.workbook(path);
        return (book ? *book : calc.addWorkbook(path)).addSheet(sheet);
    }
};

// The steps build on each other: files are only added, and each new one in an excel folder must
// take over from the one found before. Changing the order would let a later file hide an earlier
// expectation.
TEST_F(WorkbookFunctions, PathResolutionLooksInTheExcelFolderFirstThenTheProjectFolder) {
    WriteFile(project("ditch.xls"), "");
    EXPECT_EQ(ResolveWorkbookPath(*compiler, "ditch"), project("ditch.xls"));
    std::filesystem::create_directories(project("excel"));
    WriteFile(project("excel/ditch.xls"), "");
    EXPECT_EQ(ResolveWorkbookPath(*compiler, "ditch"), project("excel/ditch.xls"));
    std::filesystem::create_directories(project("sub/excel"));
    WriteFile(project("sub/book.ods"), "");
    // The backslash is accepted as a separator. The folder sub/excel exists but is still empty, so
    // the search falls back to sub itself.
    EXPECT_EQ(ResolveWorkbookPath(*compiler, "sub\\book.ods"), project("sub/book.ods"));
    WriteFile(project("sub/excel/book.ods"), "");
    // The excel folder is looked for beside the named file, below sub, and not at the top of the
    // project.
    EXPECT_EQ(ResolveWorkbookPath(*compiler, "sub/book.ods"), project("sub/excel/book.ods"));
    // An absolute name stands as written, in either system's separators.
    std::string foreign = project("ditch");
    // The foreign form also lacks its extension, so both the separators and the added .xls are
    // tested. By now excel/ditch.xls exists as well, yet an absolute name must not be led there.
    std::replace(foreign.begin(), foreign.end(), kPathSeparator, kForeignSeparator);
    for (const std::string& absolute : {project("ditch.xls"), project("ditch"), foreign}) {
        EXPECT_EQ(ResolveWorkbookPath(*compiler, absolute), project("ditch.xls")) << absolute;
    }
    EXPECT_FALSE(compiler->stopped());
}

TEST_F(WorkbookFunctions, AWorkbookFoundNowhereStopsTheRunWithItsFileName) {
    WriteFile(project("ditch.xls"), "");
    // A rooted name ("\ditch" on the current drive of Windows, "/ditch" on Linux) is never
    // looked for in the project.
    const std::pair<std::string, std::string> cases[] = {
        {"missing", "missing.xls"}, {kPathSeparator + std::string("ditch"), "ditch.xls"}};
    for (const auto& [name, file] : cases) {
        compiler->clearFailure();
        EXPECT_EQ(ResolveWorkbookPath(*compiler, name), "") << name;
        EXPECT_TRUE(compiler->stopped());
        EXPECT_NE(compiler->status().runMessage.find(compiler->text("Outputs.s8") + ": " + file),
                  std::string::npos);
    }
}

// The system would open "ditch.xls" for "ditch.xls" NUL "x": the name is refused instead.
TEST_F(WorkbookFunctions, AWorkbookNameWithAControlByteStopsTheRun) {
    WriteFile(project("ditch.xls"), "");
    const std::string name("ditch.xls\0x", 11);
    EXPECT_EQ(ResolveWorkbookPath(*compiler, name), "");
    EXPECT_TRUE(compiler->stopped());
    EXPECT_NE(
        compiler->status().runMessage.find(compiler->text("Output.nameControl", "ditch.xls\\x00x")),
        std::string::npos)
        << compiler->status().runMessage;
}

// The arguments are key, column, workbook, sheet or workbook, sheet, column, key. The column
// counts from the one right of the key: for the key in row 2, column 1 gives B2 from the second
// column and column 2 gives 12.5 from the third.
TEST_F(WorkbookFunctions, GetNameFindsTheKeyInEitherArgumentOrder) {
    FakeSheet& sheet = AddBook("excel/names.xls");
    sheet.setText(1, 1, "first");
    // Blanks around the key and its letter case must not matter: both second and SECOND find this
    // row.
    sheet.setText(2, 1, "  Second ");
    sheet.setText(2, 2, "B2");
    sheet.setNumber(2, 3, 12.5);
    // Row 3 has no key, and the search ends there. The key in row 4 is therefore not found, which
    // gives an empty text without stopping the run.
    sheet.setText(4, 1, "after the gap");
    EXPECT_EQ(GetName(*compiler, {"second", "1", "names", "Data"}), "B2");
    EXPECT_EQ(GetName(*compiler, {"names", "Data", "2", "SECOND"}), "12.5");
    EXPECT_EQ(GetName(*compiler, {"after the gap", "1", "names", "Data"}), "");
    EXPECT_FALSE(compiler->stopped());
}

TEST_F(WorkbookFunctions, SourceExpressionsCallBothFunctions) {
    FakeSheet& sheet = AddBook("excel/names.ods");
    sheet.setText(1, 1, "Key");
    sheet.setText(1, 2, "found");
    sheet.setNumber(2, 3, 7);
    EXPECT_EQ(Evaluate(*compiler,
                       "getname(\"key\",1,\"names.ods\",\"Data\")&\"/\"&xlget(\"names.ods\","
                       "\"Data\",2,3)"),
              "found/7");
    EXPECT_FALSE(compiler->stopped()) << compiler->status().runMessage;
}

TEST_F(WorkbookFunctions, XlGetReadsOneCellAsText) {
    FakeSheet& sheet = AddBook("excel/cells.xlsx", "Sheet1");
    // Row 3, column 2 holds the number 2, which must come back without decimals.
    sheet.setNumber(3, 2, 2);
    sheet.setText(1, 1, "text");
    EXPECT_EQ(XlGet(*compiler, {"cells.xlsx", "Sheet1", "3", "2"}), "2");
    EXPECT_EQ(XlGet(*compiler, {"cells.xlsx", "Sheet1", "1", "1"}), "text");
    // An empty cell is no failure: it gives an empty text and the run goes on.
    EXPECT_EQ(XlGet(*compiler, {"cells.xlsx", "Sheet1", "9", "9"}), "");
    EXPECT_FALSE(compiler->stopped());
}

// One way for xlget to fail. The function arrange breaks the fake spreadsheet and is null where
// the arguments alone cause the failure; messageKey names the language text that must be reported.
struct FailureCase {
    const char* name;
    std::vector<std::string> arguments;
    std::function<void(FakeSpreadsheet&)> arrange;
    const char* messageKey;
};

TEST_F(WorkbookFunctions, EveryFailureStopsTheRunWithItsMessage) {
    AddBook("excel/book.xls", "Data");
    const std::vector<FailureCase> cases{
        {"row is no number", {"book", "Data", "x", "1"}, nullptr, "Spreadsheet.badCell"},
        {"column below 1", {"book", "Data", "1", "0"}, nullptr, "Spreadsheet.badCell"},
        {"missing sheet", {"book", "Other", "1", "1"}, nullptr, "Spreadsheet.noSheet"},
        {"not running",
         {"book", "Data", "1", "1"},
         [](FakeSpreadsheet& c) { c.running = false; },
         "Messages.s8"},
        {"not in this build",
         {"book", "Data", "1", "1"},
         [](FakeSpreadsheet& c) { c.isAvailable = false; },
         "Spreadsheet.notAvailable"},
        {"excel where it cannot be driven",
         {"book", "Data", "1", "1"},
         [](FakeSpreadsheet& c) {
             c.isAvailable = false;
             c.unavailableChoice = "excel";
         },
         "Spreadsheet.excelOnWindows"},
        {"cell read fails",
         {"book", "Data", "1", "1"},
         [](FakeSpreadsheet& c) { c.failOn = "Cell"; },
         "Spreadsheet.cellFailed"},
    };
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        calc.running = true;
        calc.isAvailable = true;
        calc.unavailableChoice.clear();
        calc.failOn.clear();
        compiler->clearFailure();
        if (failure.arrange) {
            failure.arrange(calc);
        }
        EXPECT_EQ(XlGet(*compiler, failure.arguments), "");
        EXPECT_TRUE(compiler->stopped());
        const std::string expected = compiler->text(failure.messageKey, "%1", "%2");
        EXPECT_NE(compiler->status().runMessage.find(expected.substr(0, expected.find('%'))),
                  std::string::npos)
            << compiler->status().runMessage;
    }
}

TEST(WorkbookFunctionsWithoutSpreadsheet, SayThatTheSpreadsheetIsNotAvailableInThisBuild) {
    CompilerFixture fx;  // its hosts have no spreadsheet, as a build without the office SDK
    WriteFile(fx.project("book.xls"), "");
    EXPECT_EQ(XlGet(*fx.compiler, {"book", "Data", "1", "1"}), "");
    EXPECT_NE(fx.compiler->status().runMessage.find(fx.compiler->text("Spreadsheet.notAvailable")),
              std::string::npos);
}

TEST_F(WorkbookFunctions, GetNameWithAColumnThatIsNoNumberStops) {
    AddBook("excel/book.xls", "Data");
    // Neither the second nor the third argument is a number, so neither argument order offers a
    // column.
    EXPECT_EQ(GetName(*compiler, {"key", "x", "book", "Data"}), "");
    EXPECT_TRUE(compiler->stopped());
}

}  // namespace
}  // namespace lark::test

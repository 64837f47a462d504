// The end of a connection to a real Calc: once the host and every workbook and sheet it
// handed out are gone, none of the threads the connection started is left in the process
// (a program that exits then has nothing of the office still running).

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "foundation/path_separator.h"
#include "hosts/uno/process_threads.h"
#include "hosts/uno/uno_spreadsheet_host.h"
#include "support/headless_calc.h"

namespace lark::test {
namespace {

TEST(CalcConnectionEnd, NoThreadOfTheConnectionOutlivesItsLastWorkbook) {
    HeadlessCalc office;
    ASSERT_TRUE(office.started()) << office.failure();
    const std::string path = InFolder(office.folder(), "book.ods");
    std::string failure;
    ASSERT_TRUE(MakeWorkbook(office.connect(), path, {{"Data", {{"7"}}}}, failure)) << failure;
    const std::set<pid_t> before = uno::ThreadsOfProcess();

    auto host = std::make_unique<uno::UnoSpreadsheetHost>(office.connect(), "WINDOWS-1250");
    std::unique_ptr<SpreadsheetWorkbook> workbook = host->bindWorkbook(path);
    ASSERT_NE(workbook, nullptr) << host->lastError().detail;
    EXPECT_GT(uno::ThreadsOfProcess().size(), before.size());  // the bridge's own
    host.reset();
    // The workbook outlives its host and still reaches the office.
    std::unique_ptr<SpreadsheetSheet> sheet = workbook->sheet("Data");
    ASSERT_NE(sheet, nullptr);
    const std::optional<CellValue> cell = sheet->cell(1, 1);
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(cell->number, 7);
    workbook.reset();
    EXPECT_NE(uno::ThreadsOfProcess(), before);  // the sheet still holds the connection
    sheet.reset();
    EXPECT_EQ(uno::ThreadsOfProcess(), before);
}

}  // namespace
}  // namespace lark::test

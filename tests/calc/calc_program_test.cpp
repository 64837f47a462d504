// The built program with a real Calc: the connection of [Spreadsheet] connect= in
// Larkspire.ini, cells written and read by a source.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "e2e/program_run.h"
#include "foundation/ini_file.h"
#include "support/headless_calc.h"

namespace lark::test {
namespace {

using ::testing::HasSubstr;

// Runs the built program as a process of its own and judges it by exit code and output. The
// connection is written to Larkspire.ini before run(), since the program learns from there which
// Calc to reach. One test names a live HeadlessCalc, the other a pipe on which nobody listens.
class CalcProgram : public ProgramRunTest {
  protected:
    void SetUp() override { ASSERT_TRUE(office.started()) << office.failure(); }
    HeadlessCalc office;
};

TEST_F(CalcProgram, ASourceWritesAndReadsCellsOfTheConfiguredCalc) {
    std::filesystem::create_directories(project.file("excel"));
    std::string failure;
    ASSERT_TRUE(
        MakeWorkbook(office.connect(), project.file("excel/book.xls"), {{"Data", {}}}, failure))
        << failure;
    WriteIniString("Spreadsheet", "connect", office.connect(), home.file("Larkspire.ini"));
    // The first line puts 21 in A1 and the second a formula in B1; the call between the bars is
    // replaced by its value, 42.
    WriteFile(project.file("main.lkf"),
              "xlput,\"book\",\"Data\",1,1,21\r\n"
              "xlput,\"book\",\"Data\",1,2,\"=A1*2\"\r\n"
              "   got |xlget(\"book\",\"Data\",1,2)|\r\n");
    const RunResult result = run({"--compile-only", project.file("main.lkf")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("   got 42"));
}

class ProgramWithoutCalc : public ProgramRunTest {};

TEST_F(ProgramWithoutCalc, NoCalcOnTheConnectionStopsTheRun) {
    // The process id keeps the pipe name apart from that of another test run on the same machine.
    WriteIniString("Spreadsheet", "connect",
                   "pipe,name=larkspire-test-nobody-" + std::to_string(::getpid()),
                   home.file("Larkspire.ini"));
    WriteFile(project.file("main.lkf"), "xlmacro,\"Module1.Build\"\r\n");
    const RunResult result = run({project.file("main.lkf")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr(text("Messages.s8")));
    EXPECT_THAT(result.err, HasSubstr("larkspire-test-nobody-"));
}

}  // namespace
}  // namespace lark::test

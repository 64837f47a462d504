// The program's modules are loaded only when they are needed: a run in command-line mode
// loads neither the windows (Qt) nor Calc's host (the office's libraries) until a
// spreadsheet command asks for Calc. The dynamic loader's own report (LD_DEBUG=files)
// names every library it maps.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "e2e/program_run.h"
#include "foundation/ini_file.h"

namespace lark::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using ProgramModules = ProgramRunTest;

const RunOptions kLoaderReport{{"LD_DEBUG=files"}};

TEST_F(ProgramModules, ATrivialRunLoadsNeitherTheWindowsNorTheOffice) {
    WriteFile(project.file("main.lkf"), "moss\r\n");
    const RunResult result = run({project.file("main.lkf")}, kLoaderReport);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_THAT(result.err, HasSubstr("libc.so"));  // the report is there
    for (const char* library :
         {"larkspire-window.so", "larkspire-spreadsheet.so", "libQt6", "libuno_"}) {
        EXPECT_THAT(result.err, Not(HasSubstr(library)));
    }
}

TEST_F(ProgramModules, ASpreadsheetCommandLoadsCalcsHostAndLooksForCalc) {
    if (!std::filesystem::exists(std::string(LARKSPIRE_PROGRAM_DIR) +
                                 "/larkspire-spreadsheet.so")) {
        GTEST_SKIP() << "a build without the office's SDK has no spreadsheet module";
    }
    const std::string pipe = "larkspire-test-nobody-" + std::to_string(::getpid());
    WriteIniString("Spreadsheet", "connect", "pipe,name=" + pipe, home.file("Larkspire.ini"));
    WriteFile(project.file("main.lkf"), "moss\r\nxlmacro,\"Module1.Build\"\r\n");
    const RunResult result = run({project.file("main.lkf")}, kLoaderReport);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr("larkspire-spreadsheet.so"));
    EXPECT_THAT(result.err, HasSubstr(text("Messages.s8")));
    EXPECT_THAT(result.err, HasSubstr(pipe));
    EXPECT_THAT(result.err, Not(HasSubstr("libQt6")));
}

}  // namespace
}  // namespace lark::test

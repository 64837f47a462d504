// A message never grows with the line it quotes: a refused line of megabytes is quoted by
// its first characters and its length, on the terminal and in the run report.

#include <gtest/gtest.h>

#include "e2e/program_run.h"
#include "foundation/language.h"

namespace lark {
namespace {

using test::ReadFile;
using test::RunResult;
using test::WriteFile;

using LongMessagesTest = test::ProgramRunTest;

TEST_F(LongMessagesTest, ARefusedLineOfMegabytesIsQuotedShortWithItsLength) {
    const std::string line = "dele," + std::string(4 * 1024 * 1024, 'x');
    WriteFile(project.file("big.lkf"), line + "\r\n");
    const RunResult result = run({project.file("big.lkf")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_LT(result.err.size(), 2000u);
    EXPECT_NE(
        result.err.find(FillPlaceholders(text("Compiler.lineLength"), std::to_string(line.size()))),
        std::string::npos)
        << result.err.substr(0, 2000);
    const std::string report = ReadFile(project.file("run-report.txt"));
    EXPECT_LT(report.size(), 2000u);
    EXPECT_NE(report.find("(" + std::to_string(line.size()) + " characters in all)"),
              std::string::npos)
        << report.substr(0, 2000);
}

}  // namespace
}  // namespace lark

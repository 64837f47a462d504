// A value that keeps growing stops the run at the limit of one value, in memory bounded
// by that limit, with a message that names it; what compiled before the stop is saved as
// for any stop.

#include <gtest/gtest.h>

#include "e2e/program_run.h"
#include "foundation/language.h"

namespace lark {
namespace {

using test::ReadFile;
using test::RunOptions;
using test::RunResult;
using test::WriteFile;

using ValueLimitTest = test::ProgramRunTest;

// Each level of the self-insert doubles `width`: without the limit 2^100 bytes would be
// asked for long before the insert depth is reached.
TEST_F(ValueLimitTest, AValueThatDoublesThroughInsertsStopsAtTheLimitInBoundedMemory) {
    WriteFile(project.file("inputs/m.lkm"), "");
    WriteFile(project.file("inputs/main.lkf"),
              "crea,before\r\n"
              "tl,laenes=2,width=3.5\r\n"
              "insert,m\r\n"
              "nameif ahn road\",\r\n"
              "width=|lanes*width|\r\n"
              "insert,,\r\n"
              "width=   |nam[| is |width| |nam[| is |width| wide\r\n"
              "dele,|name|\r\n");
    RunOptions options;
    options.addressSpaceLimit = long{3} << 30;
    const RunResult result = run({project.file("inputs/main.lkf")}, options);
    EXPECT_EQ(result.exitCode, 1) << result.err.substr(0, 2000);
    const std::string message = FillPlaceholders(text("Compiler.lineTooLong"), "width", "16 MB");
    EXPECT_EQ(result.err.rfind(test::Said(message), 0), 0u) << result.err.substr(0, 2000);
    EXPECT_NE(result.err.find("main.lkf"), std::string::npos) << result.err.substr(0, 2000);
    // Two values at the limit and the line being built, far below what it asked for.
    EXPECT_LT(result.peakKilobytes, 512L * 1024) << "KB at the peak";
    EXPECT_EQ(ReadFile(project.file("compiled_main.inp")).rfind("crea,before\r\ntl,", 0), 0u);
}

// Many values each within the limit can still take more memory than there is: the
// program says so and exits with 2 instead of aborting.
TEST_F(ValueLimitTest, RunningOutOfMemoryIsSaidAndEndsWithExitCodeTwo) {
    if (test::kAddressSanitizer) {
        GTEST_SKIP() << "the address space of a sanitized build takes no limit";
    }
    WriteFile(project.file("inputs/m.lkm"), "repeat\r\n#a=a&a\r\nendrepeat\r\n");
    std::string source = "crea,x\r\n#a=x\r\ninsert,m\r\nrepeat=24\r\n#b1=a\r\n";
    for (int i = 2; i <= 64; ++i) {  // 64 values of 16 MB
        source += "#b" + std::to_string(i) + "=b" + std::to_string(i - 1) + "&\"\"\r\n";
    }
    WriteFile(project.file("inputs/big.lkf"), source);
    RunOptions options;
    options.addressSpaceLimit = long{512} << 20;
    const RunResult result = run({project.file("inputs/big.lkf")}, options);
    EXPECT_EQ(result.exitCode, 2) << result.err.substr(0, 2000);
    EXPECT_EQ(result.err, test::Said(text("Failure.outOfMemory")) + "\n");
}

}  // namespace
}  // namespace lark

// A run killed while it copies a piece into the saved files leaves them under a name that
// says they are not whole, never under their own names.

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "e2e/program_run.h"

namespace lark {
namespace {

using test::WriteFile;

class KilledCopyTest : public test::ProgramRunTest {};

TEST_F(KilledCopyTest, AKillDuringTheCopyLeavesNoSavedFileThatLooksWhole) {
    WriteFile(project.file("inputs/many.lkm"),
              "repeat\r\nmoss,|count|,a line of the compiled input, long enough to make the "
              "piece large when it is repeated many times over\r\nendrepeat\r\n");
    WriteFile(project.file("main.lkf"), "insert,many\r\nrepeat=400000\r\n");
    const std::string part = project.file("compiled_main.inp.part");
    const test::StartedRun started = start({project.file("main.lkf")});
    bool seen = false;
    int status = 0;
    while (!(seen = std::filesystem::exists(part)) && waitpid(started.pid, &status, WNOHANG) == 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(seen) << "the run ended without its separate saved file ever being a part";
    ::kill(started.pid, SIGKILL);
    wait(started);
    EXPECT_FALSE(std::filesystem::exists(project.file("compiled_main.inp")));
    EXPECT_FALSE(std::filesystem::exists(project.file("complete.inp")));
}

TEST_F(KilledCopyTest, AWholeRunLeavesTheSavedFilesUnderTheirOwnNamesAndNoPart) {
    WriteFile(project.file("main.lkf"), "moss,1\r\n");
    const test::RunResult result = run({project.file("main.lkf")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(project.file("compiled_main.inp")));
    EXPECT_TRUE(std::filesystem::exists(project.file("complete.inp")));
    EXPECT_FALSE(std::filesystem::exists(project.file("compiled_main.inp.part")));
    EXPECT_FALSE(std::filesystem::exists(project.file("complete.inp.part")));
}

}  // namespace
}  // namespace lark

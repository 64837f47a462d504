// Two runs on one project never mix: while one holds the project, a second waits for it
// with a status line, or refuses at once with --no-wait.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "e2e/program_run.h"
#include "foundation/language.h"
#include "foundation/project_lock.h"

namespace lark {
namespace {

using test::ReadFile;
using test::RunResult;
using test::WriteFile;

// The test process takes the project's lock itself, so the started program meets a project held by
// another process and the test decides when it is let go.
class ProjectLockRunTest : public test::ProgramRunTest {
  protected:
    // project belongs to the base class and so exists before otherRun is built from it. Building
    // the lock does not hold it; a test calls tryHold for that.
    ProjectLockRunTest() : otherRun(project.str()) {
        WriteFile(project.file("main.lkf"), "crea,mine\r\n");
    }
    std::string projectDir() const { return project.str() + "/"; }

    ProjectLock otherRun;  // what another run holds, taken by the test itself
};

TEST_F(ProjectLockRunTest, WithNoWaitASecondRunRefusesAtOnceAndTouchesNothing) {
    ASSERT_EQ(otherRun.tryHold(), ProjectLock::Outcome::Held);
    const RunResult result = run({"--no-wait", project.file("main.lkf")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              test::Said(FillPlaceholders(text("Project.lockBusy"), projectDir())) + "\n");
    EXPECT_FALSE(std::filesystem::exists(project.file("tmpinput.txt")));
}

TEST_F(ProjectLockRunTest, ASecondRunWaitsWithAStatusLineAndRunsWhenTheFirstHasEnded) {
    ASSERT_EQ(otherRun.tryHold(), ProjectLock::Outcome::Held);
    const test::StartedRun waiting = start({project.file("main.lkf")});
    const std::string status =
        test::Said(FillPlaceholders(text("Project.lockWaiting"), projectDir()));
    for (int look = 0; look < 600 && errorSoFar(waiting).find(status) == std::string::npos;
         ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(errorSoFar(waiting), status + "\n");
    EXPECT_FALSE(std::filesystem::exists(project.file("tmpinput.txt")));
    otherRun.release();
    const RunResult result = wait(waiting);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(ReadFile(project.file("compiled_main.inp")), "crea,mine\r\n");
}

TEST_F(ProjectLockRunTest, ARunOnANewProjectCreatesNoDatabaseBeforeItHoldsTheProject) {
    ASSERT_EQ(otherRun.tryHold(), ProjectLock::Outcome::Held);
    const std::string database = project.file("project.mxdb");
    const RunResult refused = run({"--no-wait", project.file("main.lkf")});
    EXPECT_EQ(refused.exitCode, 1) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(database));
    const test::StartedRun waiting = start({project.file("main.lkf")});
    const std::string status =
        test::Said(FillPlaceholders(text("Project.lockWaiting"), projectDir()));
    for (int look = 0; look < 600 && errorSoFar(waiting).find(status) == std::string::npos;
         ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_FALSE(std::filesystem::exists(database));
    otherRun.release();
    const RunResult result = wait(waiting);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(database));
}

// Runs started together on a project without a database: one creates it, the others wait
// for it (or refuse with --no-wait); none finds the database busy.
TEST_F(ProjectLockRunTest, RunsStartedTogetherOnANewProjectEachRunOrRefuseCleanly) {
    WriteFile(project.file("main.lkf"), "moss\r\n");
    constexpr int kRuns = 60;
    std::vector<test::StartedRun> runs;
    for (int i = 0; i < kRuns; ++i) {
        std::vector<std::string> args{project.file("main.lkf")};
        if (i % 2 == 1) {
            args.insert(args.begin(), "--no-wait");
        }
        runs.push_back(start(args));
    }
    const std::string busy =
        test::Said(FillPlaceholders(text("Project.lockBusy"), projectDir())) + "\n";
    for (int i = 0; i < kRuns; ++i) {
        const RunResult result = wait(runs[i]);
        if (i % 2 == 1 && result.exitCode == 1) {
            EXPECT_EQ(result.err, busy) << "run " << i;
        } else {
            EXPECT_EQ(result.exitCode, 0) << "run " << i << ": " << result.err;
        }
    }
}

// With --no-wait a held project would end the run with an error, so success here shows that the
// lock was free.
TEST_F(ProjectLockRunTest, AFreeProjectRunsWithoutAStatusLine) {
    const RunResult result = run({"--no-wait", project.file("main.lkf")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
}

}  // namespace
}  // namespace lark

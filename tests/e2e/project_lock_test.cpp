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
    EXPECT_EQ(result.err, FillPlaceholders(text("Project.lockBusy"), projectDir()) + "\n");
    EXPECT_FALSE(std::filesystem::exists(project.file("tmpinput.txt")));
}

TEST_F(ProjectLockRunTest, ASecondRunWaitsWithAStatusLineAndRunsWhenTheFirstHasEnded) {
    ASSERT_EQ(otherRun.tryHold(), ProjectLock::Outcome::Held);
    const test::StartedRun waiting = start({project.file("main.lkf")});
    const std::string status = FillPlaceholders(text("Project.lockWaiting"), projectDir());
    // Looks every 50 ms, at most 600 times, so about 30 seconds; if the line never comes, the
    // comparison below fails and shows what was written.
    for (int look = 0; look < 600 && errorSoFar(waiting).find(status) == std::string::npos;
         ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(errorSoFar(waiting), status + "\n");
    EXPECT_FALSE(std::filesystem::exists(project.file("tmpinput.txt")));
    // The release must come before wait, which would otherwise block on a program that is itself
    // waiting for this lock.
    otherRun.release();
    const RunResult result = wait(waiting);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(ReadFile(project.file("compiled_main.inp")), "crea,mine\r\n");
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

/*
 * Checks a lock on a project folder that one holder at a time can have. Two ProjectLock objects on
 * the same temporary folder play the rivals: tryHold answers at once with Held, Busy or Failed,
 * while holdWaiting tries again until the lock is free and calls a function while it waits.
 */
#include "foundation/project_lock.h"

#include <gtest/gtest.h>

#include "foundation/path_separator.h"
#include "support/test_support.h"

namespace lark {
namespace {

using Outcome = ProjectLock::Outcome;

TEST(ProjectLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    test::TempDir project;
    // The separator at the end must not matter: both objects have to arrive at the same lock path,
    // or they would not exclude each other.
    ProjectLock first(project.str() + kPathSeparator);
    ProjectLock second(project.str());
    EXPECT_EQ(first.path(), second.path());
    EXPECT_EQ(first.path(), project.file(ProjectLock::kFileName));
    ASSERT_EQ(first.tryHold(), Outcome::Held);
    EXPECT_EQ(second.tryHold(), Outcome::Busy);
    first.release();
    EXPECT_EQ(second.tryHold(), Outcome::Held);
    EXPECT_TRUE(second.held());
}

TEST(ProjectLock, AWaitingHolderGetsTheLockWhenTheOtherLetsGo) {
    test::TempDir project;
    ProjectLock first(project.str());
    ASSERT_EQ(first.tryHold(), Outcome::Held);
    ProjectLock second(project.str());
    int looks = 0;
    EXPECT_EQ(second.holdWaiting([&] {
        // The lock is let go during the third call, so the next attempt succeeds and the count
        // stays at 3.
        if (++looks == 3) {
            first.release();
        }
    }),
              Outcome::Held);
    EXPECT_EQ(looks, 3);
}

TEST(ProjectLock, AFreeLockIsTakenWithoutWaiting) {
    test::TempDir project;
    ProjectLock lock(project.str());
    int looks = 0;
    EXPECT_EQ(lock.holdWaiting([&] { ++looks; }), Outcome::Held);
    EXPECT_EQ(looks, 0);
}

TEST(ProjectLock, AMissingFolderFailsWithTheReason) {
    test::TempDir project;
    ProjectLock lock(project.file("missing"));
    EXPECT_EQ(lock.tryHold(), Outcome::Failed);
    EXPECT_FALSE(lock.error().empty());
    // A failure ends the waiting at once, so the empty function passed here is not called.
    EXPECT_EQ(lock.holdWaiting({}), Outcome::Failed);
}

}  // namespace
}  // namespace lark

// The lines of a run are committed in batches; these tests hold the batches to the promise
// of one transaction per line: a refused line is undone alone, the lines before it are
// committed, and a run that is killed leaves a whole database whose lines are a prefix of
// the input.

#include "hosts/embedded_mx/mx_line_batch.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

#include "hosts/embedded_mx/mx_store.h"
#include "hosts/engine_fixture.h"
#include "support/test_support.h"

namespace lark::test {
namespace {

class MxLineBatchTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(store.open(dir.file("project.mxdb")), ""); }
    // What another connection sees: only what was committed.
    bool committed(const std::string& model) {
        sqlite3* other = nullptr;
        EXPECT_EQ(sqlite3_open_v2(dir.file("project.mxdb").c_str(), &other, SQLITE_OPEN_READONLY,
                                  nullptr),
                  SQLITE_OK);
        bool found = false;
        {
            SqliteStatement query(other, "SELECT 1 FROM models WHERE name_key = ?1");
            query.bindText(1, model);
            found = query.step() == SQLITE_ROW;
        }
        sqlite3_close_v2(other);
        return found;
    }
    TempDir dir;
    MxStore store;
    MxStep step;
};

TEST_F(MxLineBatchTest, ARefusedLineIsUndoneAloneAndTheLinesBeforeItAreCommitted) {
    MxLineBatch batch(store);
    EXPECT_FALSE(batch.run(1, "first", [&]() -> MxStep& {
        store.createModel("first");
        return step = {};
    }));
    EXPECT_FALSE(committed("first"));  // still in the open batch
    const auto failure = batch.run(2, "second", [&]() -> MxStep& {
        store.createModel("half done");
        return step = MxStep::fail("refused after a change");
    });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->lineNumber, 2);
    EXPECT_EQ(failure->line, "second");
    EXPECT_EQ(failure->reason, "refused after a change");
    EXPECT_TRUE(committed("first"));
    EXPECT_FALSE(committed("half done"));
    EXPECT_FALSE(store.inTransaction());
}

TEST_F(MxLineBatchTest, TheEndOfTheRunCommitsTheOpenBatch) {
    MxLineBatch batch(store);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_FALSE(batch.run(i, "line", [&]() -> MxStep& {
            store.createModel("m" + std::to_string(i));
            return step = {};
        }));
    }
    EXPECT_FALSE(batch.commit());
    EXPECT_TRUE(committed("m1") && committed("m2") && committed("m3"));
}

TEST_F(MxLineBatchTest, AFailedCommitIsReportedAtTheFirstLineItWouldHaveSaved) {
    MxLineBatch batch(store);
    ASSERT_FALSE(batch.run(7, "crea,kept", [&]() -> MxStep& {
        store.createModel("kept");
        return step = {};
    }));
    // Another connection holds the write lock past the busy timeout's patience: simulated
    // by ending the transaction under the batch, so that its COMMIT fails.
    store.rollback();
    const auto failure = batch.commit();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->lineNumber, 7);
    EXPECT_EQ(failure->line, "crea,kept");
    EXPECT_FALSE(committed("kept"));
}

#ifndef _WIN32  // a kill from outside, as fork and SIGKILL give it
class KilledRunTest : public EngineTest {
  protected:
    std::string dir(const std::string& name) const {
        return program.file("project") + kPathSeparator + name;
    }
    // What another connection sees of the model: only what was committed.
    static bool committed(const std::string& database, const std::string& model) {
        sqlite3* other = nullptr;
        bool found = false;
        if (sqlite3_open_v2(database.c_str(), &other, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            SqliteStatement query(other, "SELECT 1 FROM models WHERE name_key = ?1");
            query.bindText(1, model);
            found = query.step() == SQLITE_ROW;
        }
        sqlite3_close_v2(other);
        return found;
    }
};

// moss and disp change nothing and run without a savepoint; the lines around them keep the
// promise: the line before a refused one is committed, the refused one is reported.
TEST_F(KilledRunTest, LinesThatChangeNothingKeepTheLinesAroundThemCommitted) {
    EXPECT_NE(run({"crea,kept", "moss", "disp,1", "moss", "bogus"}), 0);
    const auto failure = mx->lastInputFailure();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->lineNumber, 5);
    EmbeddedMx second(program.str());
    second.openSession();
    EXPECT_TRUE(second.modelExists("kept"));
}

TEST_F(KilledRunTest, AKilledRunLeavesAWholeDatabaseWithAPrefixOfItsLines) {
    runOk({"crea,before"});
    const int kModels = 200000;
    std::string input;
    for (int i = 1; i <= kModels; ++i) {
        input += "crea,m" + std::to_string(i) + "\r\n";
    }
    const std::string path = mx->projectFolder() + "/inputs/long.txt";
    WriteFile(path, input);
    mx.reset();  // the child opens the project for itself

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        EmbeddedMx engine(program.str());
        engine.openSession();
        engine.modelCommand("input", {path});
        _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    mx = std::make_unique<EmbeddedMx>(program.str());
    mx->openSession();
    ASSERT_EQ(mx->openError(), "");
    EXPECT_TRUE(mx->modelExists("before"));
    // The models that made it are m1 to mk without a gap: whole lines, in order.
    int low = 0;
    int high = kModels + 1;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (mx->modelExists("m" + std::to_string(middle)) ? low : high) = middle;
    }
    for (int i = 1; i <= low; i += std::max(1, low / 50)) {
        EXPECT_TRUE(mx->modelExists("m" + std::to_string(i))) << i << " of " << low;
    }
    EXPECT_FALSE(mx->modelExists("m" + std::to_string(low + 1)));
    runOk({"crea,after"});  // the project still takes input
    EXPECT_TRUE(mx->modelExists("after"));
}

// Every line of a GENIO block counts towards the batch: the lines before a long block are
// committed while it is still being read, so a run killed at any point of the block keeps
// them, and its run report says that it did not finish.
TEST_F(KilledRunTest, AKillInsideAGenioBlockKeepsTheLinesBeforeIt) {
    constexpr int kPoints = 1000000;  // far longer to read than the first batch inside it
    std::string input = "crea,first\r\ngeni,ground\r\n080,GS01\r\n";
    for (int i = 0; i < kPoints; ++i) {
        input += PointLine(1000.0 + i, 2000.0, 100.0, i) + "\r\n";
    }
    input += "999999.999       0\r\n999\r\n";
    const std::string path = mx->projectFolder() + "/inputs/block.txt";
    WriteFile(path, input);
    runOk({"crea,earlier"});  // a whole run before, whose report says it reached the end
    const std::string report = mx->runReportPath();
    const std::string database = dir(EmbeddedMx::kDatabaseName);
    mx.reset();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    for (int kill = 0; kill < 3; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            EmbeddedMx engine(program.str());
            engine.openSession();
            engine.modelCommand("input", {path});
            _exit(0);
        }
        // The first batch inside the block commits "first"; the kill comes at a random
        // point of the block after that.
        int status = 0;
        bool ended = false;
        while (!committed(database, "first") && !(ended = waitpid(child, &status, WNOHANG) != 0)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(ended) << "the block ended before the lines before it were committed";
        std::this_thread::sleep_for(std::chrono::milliseconds(std::rand() % 20));
        ::kill(child, SIGKILL);
        waitpid(child, &status, 0);
        EmbeddedMx engine(program.str());
        engine.openSession();
        ASSERT_EQ(engine.openError(), "");
        EXPECT_TRUE(engine.modelExists("first")) << "kill " << kill;
        EXPECT_FALSE(engine.modelExists("ground")) << "kill " << kill << " came after the block";
        // The report is the killed run's own, not the one of the run before it.
        EXPECT_NE(ReadFile(report).find("Result: running"), std::string::npos) << ReadFile(report);
        engine.modelCommand("dele", {"first"});
    }
}
#endif

}  // namespace
}  // namespace lark::test

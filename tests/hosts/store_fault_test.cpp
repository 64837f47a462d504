// Fault injection for the engine's store, in the manner of SQLite's own tests: a run is
// repeated with the fault striking at every write in turn, and after each the project must
// hold what was committed before the run, whole, plus at most a prefix of the run's lines,
// and the run must say that it broke off.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hosts/embedded_mx/embedded_mx.h"
#include "hosts/embedded_mx/sqlite_handle.h"
#include "hosts/faulty_vfs.h"
#include "support/test_support.h"

namespace lark::test {
namespace {

constexpr int kRunLines = 30;

struct FaultCase {
    StoreFault fault;
    const char* reasonWords;  // SQLite's words that the run's reason must carry
};

class StoreFaultTest : public ::testing::TestWithParam<FaultCase> {
  protected:
    // A fresh project that holds the model "kept" and one string in it.
    std::unique_ptr<EmbeddedMx> freshProject(const TempDir& program) {
        WriteFile(program.file("mx.ini"), "[Project]\r\nfolder=project\r\n");
        auto mx = std::make_unique<EmbeddedMx>(program.str());
        mx->openSession();
        EXPECT_EQ(mx->openError(), "");
        EXPECT_EQ(runInput(*mx, "crea,kept\r\n"), 0);
        return mx;
    }

    static int32_t runInput(EmbeddedMx& mx, const std::string& content) {
        const std::string path = mx.projectFolder() + "/inputs/input.txt";
        WriteFile(path, content);
        return mx.modelCommand("input", {path});
    }

    static std::string runLines() {
        std::string content = "crea,it is just a flag model\r\n";
        for (int i = 1; i <= kRunLines; ++i) {
            content += "crea,model " + std::to_string(i) + "\r\n";
        }
        return content + "dele,it is just a flag model\r\n";
    }

    // How many of the run's models the project holds; -1 when they are not a prefix.
    static int committedPrefix(EmbeddedMx& mx) {
        int count = 0;
        for (int i = 1; i <= kRunLines; ++i) {
            if (mx.modelExists("model " + std::to_string(i))) {
                if (count != i - 1) {
                    return -1;
                }
                count = i;
            }
        }
        return count;
    }

    static std::string integrity(EmbeddedMx& mx) {
        const std::string path = mx.projectFolder() + "/" + EmbeddedMx::kDatabaseName;
        sqlite3* db = nullptr;
        std::string answer = "cannot be opened";
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            SqliteStatement check(db, "PRAGMA integrity_check");
            answer = check.ok() && check.step() == SQLITE_ROW ? check.columnText(0) : "no answer";
        }
        sqlite3_close_v2(db);
        return answer;
    }

    FaultyVfs vfs;
};

TEST_P(StoreFaultTest, AFaultAtAnyWriteBreaksTheRunOffAndKeepsWhatWasCommitted) {
    const FaultCase& c = GetParam();
    int faultsSeen = 0;
    for (int writesBefore = 0; writesBefore < 500; ++writesBefore) {
        SCOPED_TRACE("fault after " + std::to_string(writesBefore) + " writes");
        TempDir program;
        std::unique_ptr<EmbeddedMx> mx = freshProject(program);
        vfs.arm(c.fault, writesBefore);
        const int32_t result = runInput(*mx, runLines());
        const auto failure = mx->lastInputFailure();
        mx->closeSession();  // still under the fault, as a full disk stays full
        const bool struck = vfs.struck();
        vfs.disarm();

        mx->openSession();
        ASSERT_EQ(mx->openError(), "");
        EXPECT_EQ(integrity(*mx), "ok");
        EXPECT_TRUE(mx->modelExists("kept"));
        const int prefix = committedPrefix(*mx);
        EXPECT_GE(prefix, 0) << "the committed lines are not a prefix of the run";
        if (!struck) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(prefix, kRunLines);
            EXPECT_GT(faultsSeen, 0) << "the fault never struck during a run";
            return;
        }
        if (result == 0) {
            // The fault struck after the run's last commit (the run report, the close):
            // everything the run said it did is there.
            EXPECT_EQ(prefix, kRunLines);
            continue;
        }
        ++faultsSeen;
        ASSERT_TRUE(failure.has_value());
        EXPECT_NE(failure->reason.find(c.reasonWords), std::string::npos) << failure->reason;
        EXPECT_LT(prefix, kRunLines);
    }
    ADD_FAILURE() << "the run never went through with the fault armed that late";
}

INSTANTIATE_TEST_SUITE_P(Faults, StoreFaultTest,
                         ::testing::Values(FaultCase{StoreFault::DiskFull, "disk is full"},
                                           FaultCase{StoreFault::ReadOnly, "I/O error"}),
                         [](const auto& info) {
                             return info.param.fault == StoreFault::DiskFull ? "DiskFull"
                                                                             : "ReadOnly";
                         });

}  // namespace
}  // namespace lark::test

// The engine's store under faults, through the whole program: a disk that fills during a
// run, a damaged database and a read-only project folder each stop the run with a message
// and an exit code that says it did not complete, and what was committed before stays.

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "e2e/program_run.h"
#include "foundation/language.h"

namespace lark {
namespace {

using test::ReadFile;
using test::RunResult;
using test::WriteFile;

class StoreFaultsTest : public test::ProgramRunTest {
  protected:
    // A project whose database holds the model "kept".
    void SetUp() override {
        WriteFile(project.file("kept.lkf"), "crea,kept\r\n");
        ASSERT_EQ(run({project.file("kept.lkf")}).exitCode, 0);
    }

    std::string database() const { return project.file("project.mxdb"); }

    std::string integrity() const {
        sqlite3* db = nullptr;
        std::string answer = "cannot be opened";
        if (sqlite3_open_v2(database().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* check = nullptr;
            sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
            answer = sqlite3_step(check) == SQLITE_ROW
                         ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                         : sqlite3_errmsg(db);
            sqlite3_finalize(check);
        }
        sqlite3_close_v2(db);
        return answer;
    }

    // The model "kept" is still there: deleting it goes through.
    void expectKeptIsThere() {
        WriteFile(project.file("check.lkf"), "dele,kept\r\n");
        const RunResult check = run({project.file("check.lkf")});
        EXPECT_EQ(check.exitCode, 0) << check.err;
    }

    // Bytes from `offset` on replaced by garbage, as a bad disk or a stray write leaves them.
    void damage(std::streamoff offset, size_t length) {
        std::fstream file(database(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(offset);
        file << std::string(length, '\xA5');
    }

    // Many models: the store writes far more than the compiled input holds.
    void writeLongRun() {
        WriteFile(project.file("inputs/many.lkm"),
                  "repeat\r\ncrea,model with a long name |count|\r\nendrepeat\r\n");
        WriteFile(project.file("long.lkf"), "insert,many\r\nrepeat=3000\r\n");
    }
};

TEST_F(StoreFaultsTest, ADamagedPageStopsTheRunAtItsFirstLineAndTheFileIsLeftAsItWas) {
    damage(4096, 3 * 4096);
    // Past the header, whose change counter SQLite may count on as it opens the file.
    const std::string damaged = ReadFile(database()).substr(100);
    WriteFile(project.file("more.lkf"), "crea,second\r\n");
    const RunResult result = run({project.file("more.lkf")});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.err.rfind(test::Said(text("Messages.s5")), 0), 0u) << result.err;
    EXPECT_NE(result.err.find("malformed"), std::string::npos) << result.err;
    EXPECT_TRUE(ReadFile(database()).substr(100) == damaged) << "the damaged file was written to";
}

TEST_F(StoreFaultsTest, ADamagedHeaderStopsTheStartWithTheReason) {
    damage(0, 100);
    WriteFile(project.file("more.lkf"), "crea,second\r\n");
    const RunResult result = run({project.file("more.lkf")});
    EXPECT_EQ(result.exitCode, 2) << result.err;
    EXPECT_NE(result.err.find("not a database"), std::string::npos) << result.err;
}

TEST_F(StoreFaultsTest, ADatabaseOfAnotherLayoutStopsTheStartNamingTheFileAndIsLeftAsItWas) {
    for (const char* sql : {"DROP TABLE strings", "DROP TABLE models; CREATE TABLE models(x)"}) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(database().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
        const std::string before = ReadFile(database());
        WriteFile(project.file("more.lkf"), "crea,second\r\nstri,second,s1\r\n");
        const RunResult result = run({project.file("more.lkf")});
        EXPECT_EQ(result.exitCode, 2) << result.err;
        EXPECT_NE(result.err.find("\"" + database() + "\""), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("the table \""), std::string::npos) << result.err;
        EXPECT_TRUE(ReadFile(database()) == before) << sql << ": the file was written to";
    }
}

TEST_F(StoreFaultsTest, ADiskThatFillsDuringARunStopsItAndKeepsWhatWasCommitted) {
    writeLongRun();
    test::RunOptions options;
    options.fileSizeLimit = 120 * 1024;
    const RunResult result = run({project.file("long.lkf")}, options);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.err.rfind(test::Said(text("Messages.s5")), 0), 0u) << result.err;
    EXPECT_EQ(result.err.find("no transaction"), std::string::npos) << result.err;
    EXPECT_EQ(integrity(), "ok");
    expectKeptIsThere();
}

// The compiled input itself cannot be written: the message gives the system's reason, and
// no part of the piece is left in tmpinput.txt to keep the disk full.
TEST_F(StoreFaultsTest, ACompiledInputThatCannotBeWrittenSaysWhyAndLeavesNoPartOfIt) {
    WriteFile(project.file("inputs/many.lkm"),
              "repeat\r\nmoss,a line of the compiled input that is long enough |count|\r\n"
              "endrepeat\r\n");
    WriteFile(project.file("big.lkf"), "insert,many\r\nrepeat=20000\r\n");
    test::RunOptions options;
    options.fileSizeLimit = 100 * 1024;
    const RunResult result = run({project.file("big.lkf")}, options);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_NE(result.err.find(FillPlaceholders(text("Compiler.cannotWriteBecause"),
                                               project.file("tmpinput.txt"), std::strerror(EFBIG))),
              std::string::npos)
        << result.err;
    EXPECT_FALSE(std::filesystem::exists(project.file("tmpinput.txt")));
    expectKeptIsThere();
}

TEST_F(StoreFaultsTest, AReadOnlyProjectFolderStopsTheRunAndKeepsWhatWasCommitted) {
    WriteFile(project.file("more.lkf"), "crea,second\r\n");
    test::RunOptions options;
    options.readOnlyFolder = project.str();
    const RunResult result = run({project.file("more.lkf")}, options);
    if (result.exitCode == test::kNoReadOnlyFolder) {
        GTEST_SKIP() << "no read-only bind mount can be made here";
    }
    EXPECT_NE(result.exitCode, 0) << result.err;
    EXPECT_FALSE(result.err.empty());
    EXPECT_EQ(integrity(), "ok");
    expectKeptIsThere();
}

}  // namespace
}  // namespace lark

#include <gmock/gmock.h>

#include <filesystem>

#include "foundation/path_separator.h"
#include "foundation/text_limit.h"
#include "hosts/engine_fixture.h"

namespace lark::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Inputs create this model first and delete it last, so finding it after a run means that the run
// stopped before its end.
constexpr const char* kFlag = "it is just a flag model";

class EmbeddedMxTest : public EngineTest {
  protected:
    // Hides the fixture's run() that joins lines with CR LF. The text here brings its own line
    // ends, which lets a test mix CR LF with a bare LF.
    int32_t run(const std::string& content) { return runText(content); }
    std::string report() const { return ReadFile(mx->runReportPath()); }
};

TEST_F(EmbeddedMxTest, OpenSessionCreatesTheProject) {
    EXPECT_EQ(mx->openError(), "");
    EXPECT_EQ(mx->projectFolder(), program.file("project"));
    EXPECT_TRUE(fs::is_directory(program.file("project/inputs")));
    EXPECT_TRUE(fs::is_regular_file(program.file("project/project.mxdb")));
}

TEST_F(EmbeddedMxTest, FramedInputRunsToTheEndAndLeavesNoFlagModel) {
    const std::string input =
        "crea,it is just a flag model\r\n"
        "MOSS\r\n"
        "   a note of the compiler, crea,never\r\n"
        "\r\n"
        " crea,also a note\n"
        "crea, Road 1 \n"
        "Crea,\xDAtvonal\r\n"
        "disp,anything\r\n"
        "dele,it is just a flag model\r\n";
    EXPECT_EQ(run(input), 0);
    EXPECT_EQ(mx->lastInputFailure(), std::nullopt);
    EXPECT_FALSE(mx->modelExists(kFlag));
    EXPECT_TRUE(mx->modelExists("ROAD 1"));
    EXPECT_TRUE(mx->modelExists("\xFAtvonal"));  // case folded in the code page
    EXPECT_FALSE(mx->modelExists("never"));
    EXPECT_FALSE(mx->modelExists("also a note"));
    EXPECT_EQ(report(), "Input file: " + InFolder(mx->projectFolder(), "inputs/input.txt") +
                            "\r\n"
                            "Lines run: 9 of 9\r\n"
                            "Result: the run reached the end of the input\r\n");
}

TEST_F(EmbeddedMxTest, FirstLineThatFailsEndsTheRunWithItsReason) {
    struct Case {
        std::string badLine;
        std::string reason;
    };
    const Case cases[] = {
        {"crea,ROAD", "model \"ROAD\" already exists"},
        {"dele,missing", "model \"missing\" does not exist"},
        {"xyz ,1", "unknown command \"xyz\""},
        {"crea,  ", "crea needs a model name"},
        {"dele", "dele needs a model name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badLine);
        const std::string input = "crea,it is just a flag model\r\ncrea,Road\r\n" + c.badLine +
                                  "\r\ncrea,after\r\ndele,it is just a flag model\r\n";
        EXPECT_NE(run(input), 0);
        const auto failure = mx->lastInputFailure();
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->lineNumber, 3);
        EXPECT_EQ(failure->line, c.badLine);
        EXPECT_EQ(failure->reason, c.reason);
        EXPECT_TRUE(mx->modelExists(kFlag));
        EXPECT_FALSE(mx->modelExists("after"));
        EXPECT_EQ(report(), "Input file: " + InFolder(mx->projectFolder(), "inputs/input.txt") +
                                "\r\n"
                                "Lines run: 2 of 5\r\n"
                                "Result: stopped at line 3\r\n"
                                "Line 3: " +
                                c.badLine +
                                "\r\n"
                                "Reason: " +
                                c.reason + "\r\n");
        EXPECT_EQ(mx->modelCommand("dele", {kFlag}), 0);
        EXPECT_EQ(mx->modelCommand("dele", {"Road"}), 0);
    }
}

TEST_F(EmbeddedMxTest, EffectsBeforeTheFailingLineAreDurable) {
    EXPECT_NE(run("crea,it is just a flag model\ncrea,kept\nbogus\n"), 0);
    EmbeddedMx second(program.str());
    second.openSession();
    ASSERT_EQ(second.openError(), "");
    EXPECT_TRUE(second.modelExists("KEPT"));
    EXPECT_TRUE(second.modelExists(kFlag));
    EXPECT_EQ(second.modelCommand("dele", {kFlag}), 0);
    EXPECT_NE(second.modelCommand("dele", {kFlag}), 0);
    EXPECT_FALSE(mx->modelExists(kFlag));
}

TEST_F(EmbeddedMxTest, InputThatCannotBeReadFailsAtLineZero) {
    EXPECT_NE(mx->modelCommand("input", {"nowhere.txt"}), 0);
    const auto failure = mx->lastInputFailure();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->lineNumber, 0);
    EXPECT_THAT(failure->reason, HasSubstr(InFolder(mx->projectFolder(), "nowhere.txt")));
    EXPECT_THAT(report(), HasSubstr("Reason: " + failure->reason + "\r\n"));
}

// As text editors do: CR alone, LF alone and CR LF each end a line.
TEST_F(EmbeddedMxTest, EveryKindOfLineEndEndsALine) {
    EXPECT_EQ(run("crea,d1\rcrea,d2\ncrea,d3\r\ncrea,d4\r"), 0) << failureText();
    for (const char* model : {"d1", "d2", "d3", "d4"}) {
        EXPECT_TRUE(mx->modelExists(model)) << model;
    }
    EXPECT_FALSE(mx->modelExists("d1\rcrea"));
}

// A line longer than the longest the engine reads stops the run there, without holding it
// whole; the lines before it stay run.
TEST_F(EmbeddedMxTest, ALineLongerThanTheLimitStopsTheRunAndKeepsTheLinesBefore) {
    EXPECT_NE(run("crea,before\r\n" + std::string(kMaxTextBytes + 1, '\0') + "\r\ncrea,after\r\n"),
              0);
    const auto failure = mx->lastInputFailure();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->lineNumber, 2);
    EXPECT_THAT(failure->reason, HasSubstr("longer than 16 MB"));
    EXPECT_TRUE(mx->modelExists("before"));
    EXPECT_FALSE(mx->modelExists("after"));
}

TEST(EmbeddedMxOpen, FolderThatCannotBeCreatedGivesOpenErrorAndCleanFailures) {
    ScopedEnv noProjectVariable("LARKSPIRE_MX_PROJECT", std::nullopt);
    TempDir program;
    WriteFile(program.file("blocker"), "a file, not a folder");
    WriteFile(program.file("mx.ini"), "[Project]\r\nfolder=blocker/project\r\n");
    EmbeddedMx mx(program.str());
    mx.openSession();
    EXPECT_THAT(mx.openError(), HasSubstr(program.file("blocker/project")));
    EXPECT_FALSE(mx.modelExists(kFlag));
    EXPECT_NE(mx.modelCommand("dele", {kFlag}), 0);
    EXPECT_NE(mx.modelCommand("input", {program.file("mx.ini")}), 0);
    ASSERT_TRUE(mx.lastInputFailure());
    EXPECT_THAT(mx.lastInputFailure()->reason, HasSubstr(mx.openError()));
    mx.closeSession();
}

}  // namespace
}  // namespace lark::test

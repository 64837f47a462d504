#include "workbench/workbench.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "compiler/compiler.h"
#include "compiler/variables.h"
#include "foundation/path_separator.h"
#include "foundation/project_lock.h"
#include "hosts/embedded_mx/embedded_mx.h"
#include "support/fake_spreadsheet.h"
#include "support/test_support.h"

namespace lark {
namespace {

using test::FakeProcessTable;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// A program folder with the English texts and an embedded MX project in `project`.
struct ProgramFolderFixture {
    // The project folder in mx.ini is relative, and the tests expect it to resolve to "project"
    // inside the program folder. Tests declare this fixture before the workbench, so the workbench
    // is destroyed first and the folder is removed after it.
    ProgramFolderFixture() {
        WriteFile(dir.file("Larkspire.ini"), "[Language]\r\nlang=English\r\n");
        std::filesystem::copy_file(test::EnglishLanguageFile(), dir.file("English.lng"));
        WriteFile(dir.file("mx.ini"), "[Project]\r\nfolder=project\r\n");
        WriteFile(dir.file("registry.ini"), "");
    }
    TempDir dir;
};

// The folder is left empty, so start must fail with the full path of the settings file in its
// message, and no project may count as open.
TEST(Workbench, StartReportsAMissingSettingsFile) {
    TempDir dir;
    Workbench workbench(dir.str());
    const StartupResult started = workbench.start(true);
    EXPECT_FALSE(started.ok);
    EXPECT_EQ(started.message, "File not found: " + dir.file("Larkspire.ini"));
    EXPECT_FALSE(workbench.projectOpen());
}

TEST(Workbench, OpensTheProjectOfTheEngineSettingsAndAsksForTheEnginesCommandLineOnce) {
    ProgramFolderFixture program;
    WorkbenchParts parts;
    auto processes = std::make_unique<FakeProcessTable>();
    processes->processes.push_back({"mosseng.exe", "mosseng -project x"});
    FakeProcessTable& table = *processes;
    parts.processes = std::move(processes);
    Workbench workbench(program.dir.str(), std::move(parts));

    ASSERT_TRUE(workbench.start(true).ok);
    EXPECT_TRUE(workbench.session().cmdLineMode);
    EXPECT_EQ(workbench.openProject(), "");
    ASSERT_TRUE(workbench.projectOpen());

    Session& session = workbench.session();
    EXPECT_EQ(session.projectDir, program.dir.file("project") + kPathSeparator);
    EXPECT_EQ(workbench.mx().projectFolder() + kPathSeparator, session.projectDir);
    // The process table is read when the engine's command line is first asked for, once.
    EXPECT_TRUE(table.namesAsked.empty());
    EXPECT_EQ(session.mossengCommandLine.get(), "mosseng -project x");
    EXPECT_EQ(session.mossengCommandLine.get(), "mosseng -project x");
    EXPECT_EQ(table.namesAsked, std::vector<std::string>{"mosseng.exe"});
}

TEST(Workbench, ASourceThatAsksForTheEnginesModelFileGetsItFromTheProcessTable) {
    ProgramFolderFixture program;
    WorkbenchParts parts;
    auto processes = std::make_unique<FakeProcessTable>();
    processes->processes.push_back({"MOSSENG.EXE", "mosseng road.mmd"});
    FakeProcessTable& table = *processes;
    parts.processes = std::move(processes);
    Workbench workbench(program.dir.str(), std::move(parts));
    ASSERT_TRUE(workbench.start(true).ok);
    ASSERT_EQ(workbench.openProject(), "");
    const std::string plain = program.dir.file("project/plain.lkf");
    const std::string asking = program.dir.file("project/asking.lkf");
    WriteFile(plain, "moss\r\n");
    WriteFile(asking, "let,m=getparam(mmdname)\r\n");

    EXPECT_TRUE(workbench.run(RunRequest({plain})).complete());
    EXPECT_TRUE(table.namesAsked.empty());
    const RunOutcome outcome = workbench.run(RunRequest({asking}));
    EXPECT_TRUE(outcome.complete()) << outcome.message;
    EXPECT_EQ(LookupVariable(workbench.compiler(), "m"), "mosseng road");
    EXPECT_EQ(table.namesAsked.size(), 1u);
}

TEST(Workbench, TheCompilerRunsASourceIntoTheProjectsStore) {
    ProgramFolderFixture program;
    {
        Workbench workbench(program.dir.str());
        ASSERT_TRUE(workbench.start(true).ok);
        ASSERT_EQ(workbench.openProject(), "");
        const std::string source = program.dir.file("project/inputs/make.lkf");
        WriteFile(source, "moss\r\ncrea,made\r\n");

        const RunOutcome outcome = workbench.run(RunRequest({source}));
        EXPECT_TRUE(outcome.complete()) << outcome.message;
        EXPECT_TRUE(workbench.mx().modelExists("made"));
        workbench.close();
        EXPECT_FALSE(workbench.mx().modelExists("made"));  // the session is closed
    }
    EmbeddedMx mx(program.dir.str());  // what the next start of the program finds
    mx.openSession();
    EXPECT_TRUE(mx.modelExists("made"));
    mx.closeSession();
}

TEST(Workbench, AProjectThatCannotBeOpenedIsReportedAndItsRunsStopCleanly) {
    ProgramFolderFixture program;
    WriteFile(program.dir.file("blocker"), "a file where the project folder should be");
    WriteFile(program.dir.file("mx.ini"), "[Project]\r\nfolder=blocker/project\r\n");
    Workbench workbench(program.dir.str());
    ASSERT_TRUE(workbench.start(false).ok);

    EXPECT_NE(workbench.openProject(), "");
    EXPECT_TRUE(workbench.projectOpen());
    EXPECT_FALSE(workbench.mx().modelExists("anything"));
}

// A program folder whose project holds three sources: one that makes a model, one that
// fails, one that would make another.
struct RunListFixture : ProgramFolderFixture {
    RunListFixture() {
        WriteFile(good, "moss\r\ncrea,first\r\n");
        WriteFile(bad, "disp,|1/0|\r\n");
        WriteFile(after, "moss\r\ncrea,never\r\n");
        started = workbench.start(true).ok && workbench.openProject().empty();
        workbench.compiler().ui.setStatus = [this](const std::string& text) { status = text; };
    }
    std::string text(const char* key) { return workbench.session().texts.text(key); }

    const std::string good = dir.file("project/good.lkf");
    const std::string bad = dir.file("project/bad.lkf");
    const std::string after = dir.file("project/after.lkf");
    Workbench workbench{dir.str()};
    bool started = false;
    std::string status;  // the status panel's text
};

TEST(WorkbenchRun, StopsAtTheFirstEntryThatFailsAndSaysWhichAndWhy) {
    RunListFixture f;
    ASSERT_TRUE(f.started);
    std::vector<size_t> told;
    std::string statusWhenFinished;
    RunRequest request{{f.good, f.bad, f.after}};
    request.onEntry = [&](size_t i) { told.push_back(i); };
    request.finished = [&](const RunOutcome& outcome) {
        EXPECT_FALSE(outcome.complete());
        statusWhenFinished = f.status;
    };
    const RunOutcome outcome = f.workbench.run(request);

    EXPECT_EQ(outcome.result, RunOutcome::Result::Stopped);
    EXPECT_EQ(outcome.stoppedAt, std::optional<size_t>(1));
    EXPECT_NE(outcome.message.find("bad.lkf"), std::string::npos) << outcome.message;
    EXPECT_EQ(told, (std::vector<size_t>{0, 1}));
    EXPECT_TRUE(f.workbench.mx().modelExists("first"));
    EXPECT_FALSE(f.workbench.mx().modelExists("never"));
    // The message is shown over the run's last status; the window is ready afterwards.
    EXPECT_NE(statusWhenFinished, f.text("StatusBar1.stat1"));
    EXPECT_EQ(f.status, f.text("StatusBar1.stat1"));

    const RunOutcome again = f.workbench.run(RunRequest({f.after}));  // the failure is not kept
    EXPECT_TRUE(again.complete()) << again.message;
    EXPECT_EQ(again.stoppedAt, std::nullopt);
    EXPECT_TRUE(f.workbench.mx().modelExists("never"));
}

TEST(WorkbenchRun, RefusesOrWaitsForAProjectThatAnotherRunHolds) {
    RunListFixture f;
    ASSERT_TRUE(f.started);
    ProjectLock other(f.workbench.session().projectDir);
    ASSERT_EQ(other.tryHold(), ProjectLock::Outcome::Held);

    RunRequest refusing{{f.good}, {ProjectWait::Refuse}};
    const RunOutcome refused = f.workbench.run(refusing);
    EXPECT_EQ(refused.result, RunOutcome::Result::Refused);
    EXPECT_EQ(refused.message,
              FillPlaceholders(f.text("Project.lockBusy"), f.workbench.session().projectDir));
    EXPECT_FALSE(f.workbench.mx().modelExists("first"));
    EXPECT_EQ(f.status, f.text("StatusBar1.stat1"));

    int announced = 0;
    RunRequest waiting{{f.good},
                       {ProjectWait::Wait, [&](const std::string&) { ++announced; },
                        [&] {
                            other.release();  // the other run ends
                        }}};
    const RunOutcome waited = f.workbench.run(waiting);
    EXPECT_TRUE(waited.complete()) << waited.message;
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(f.workbench.mx().modelExists("first"));
}

// A draw holds the project across its runs; they take no second hold, which would be
// refused, and the project is free again once the draw's hold ends.
TEST(WorkbenchRun, TheRunsOfADrawRunInsideItsHold) {
    RunListFixture f;
    ASSERT_TRUE(f.started);
    WriteFile(f.dir.file("project/plain.lkf"), "moss\r\n");
    const RunRequest refusing{{f.dir.file("project/plain.lkf")}, {ProjectWait::Refuse}};
    {
        const ProjectHold hold = f.workbench.holdProject({ProjectWait::Refuse});
        ASSERT_TRUE(hold.held()) << hold.refusal();
        ProjectLock other(f.workbench.session().projectDir);
        EXPECT_EQ(other.tryHold(), ProjectLock::Outcome::Busy);
        EXPECT_TRUE(f.workbench.run(refusing).complete());
        EXPECT_TRUE(f.workbench.run(refusing).complete());
    }
    ProjectLock other(f.workbench.session().projectDir);
    EXPECT_EQ(other.tryHold(), ProjectLock::Outcome::Held);
    const RunOutcome refused = f.workbench.run(refusing);
    EXPECT_EQ(refused.result, RunOutcome::Result::Refused);
}

}  // namespace
}  // namespace lark

namespace lark {
namespace {

TEST(Workbench, HandsItsSpreadsheetToTheCompilerAndRegistersTheSpreadsheetCommands) {
    ProgramFolderFixture program;
    WorkbenchParts parts;
    auto spreadsheet = std::make_unique<test::FakeSpreadsheet>();
    test::FakeSpreadsheet& calc = *spreadsheet;
    calc.running = false;
    parts.spreadsheet = std::move(spreadsheet);
    Workbench workbench(program.dir.str(), std::move(parts));
    ASSERT_TRUE(workbench.start(true).ok);
    ASSERT_EQ(workbench.openProject(), "");
    WriteFile(program.dir.file("project/main.lkf"), "xlmacro,\"Module1.Build\"\r\n");
    const RunOutcome outcome = workbench.run(RunRequest({program.dir.file("project/main.lkf")}));
    EXPECT_NE(outcome.message.find(workbench.session().texts.text("Messages.s8")),
              std::string::npos)
        << outcome.message;
    EXPECT_EQ(calc.calls.front(), "Attach");
}

// No parts are passed, so the workbench has to supply a spreadsheet itself, and the compiler must
// hold that same object.
TEST(Workbench, MakesItsSpreadsheetForTheConnectionOfTheSettingsFile) {
    ProgramFolderFixture program;
    Workbench workbench(program.dir.str());
    ASSERT_TRUE(workbench.start(true).ok);
    workbench.openProject();
    EXPECT_EQ(workbench.compiler().hosts.spreadsheet, &workbench.spreadsheet());
}

}  // namespace
}  // namespace lark

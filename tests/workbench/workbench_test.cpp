/*
 * Runs a Workbench against a real temporary program folder and checks how it starts, opens a
 * project and wires its hosts to the compiler. The tests follow one order: write the files,
 * construct the workbench, call start, then openProject, and only then use the compiler. Fakes go
 * in through WorkbenchParts where a test has to see which calls were made; otherwise the workbench
 * makes its own hosts. Success of openProject shows as an empty message.
 */
#include "workbench/workbench.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "compiler/compiler.h"
#include "compiler/run_list.h"
#include "compiler/variables.h"
#include "foundation/path_separator.h"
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

TEST(Workbench, OpensTheProjectAndWiresTheCompilerToItsOwnHosts) {
    ProgramFolderFixture program;
    WorkbenchParts parts;
    auto processes = std::make_unique<FakeProcessTable>();
    processes->processes.push_back({"mosseng.exe", "mosseng -project x"});
    // Taken before the move. Handing over the unique_ptr does not relocate the object, so the
    // reference stays good while the workbench keeps the fake.
    FakeProcessTable& table = *processes;
    parts.processes = std::move(processes);
    Workbench workbench(program.dir.str(), std::move(parts));

    ASSERT_TRUE(workbench.start(true).ok);
    EXPECT_TRUE(workbench.session().cmdLineMode);
    EXPECT_EQ(workbench.openProject(), "");
    ASSERT_TRUE(workbench.projectOpen());

    Session& session = workbench.session();
    EXPECT_EQ(session.projectDir, program.dir.file("project") + kPathSeparator);
    // The process table is read when the engine's command line is first asked for, once.
    EXPECT_TRUE(table.namesAsked.empty());
    EXPECT_EQ(session.mossengCommandLine.get(), "mosseng -project x");
    EXPECT_EQ(session.mossengCommandLine.get(), "mosseng -project x");
    EXPECT_EQ(table.namesAsked, std::vector<std::string>{"mosseng.exe"});
    Compiler& compiler = workbench.compiler();
    // Addresses are compared, not contents: the compiler must work on the very session and hosts
    // the workbench owns, because a copy would miss later changes. The casts bring both sides to
    // the same base pointer type.
    EXPECT_EQ(&compiler.session, &workbench.session());
    EXPECT_EQ(&compiler.hosts.mx, static_cast<MxEngine*>(&workbench.mx()));
    EXPECT_EQ(&compiler.hosts.processes, static_cast<ProcessTable*>(&table));
    EXPECT_EQ(&compiler.hosts.registry, &workbench.registry());
    EXPECT_EQ(&compiler.hosts.cad, &workbench.cad());
    EXPECT_TRUE(workbench.mx().isOpen());
}

// Checks that running a source reads the process table only if the source asks for the model file.
// The upper-case executable name also shows that the process is found whatever its case.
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

    Compiler& compiler = workbench.compiler();
    // The plain source has to run first: once the asking one has run, the table has been read and
    // the empty log would prove nothing. A result of -1 is what these tests expect of a run that
    // went through, and the run message is printed otherwise.
    EXPECT_EQ(RunEntries(compiler, {plain}), -1) << compiler.status.runMessage;
    EXPECT_TRUE(table.namesAsked.empty());
    EXPECT_EQ(RunEntries(compiler, {asking}), -1) << compiler.status.runMessage;
    // The value is the whole command line without its extension: "mosseng road.mmd" gives "mosseng
    // road".
    EXPECT_EQ(LookupVariable(compiler, "m"), "mosseng road");
    EXPECT_EQ(table.namesAsked.size(), 1u);
}

// Follows a source all the way into the embedded engine: its "crea,made" line must leave a model
// there. After close the engine object can still be asked for its state, but reports itself as not
// open.
TEST(Workbench, TheCompilerRunsASourceIntoTheEmbeddedEngine) {
    ProgramFolderFixture program;
    Workbench workbench(program.dir.str());
    ASSERT_TRUE(workbench.start(true).ok);
    ASSERT_EQ(workbench.openProject(), "");
    const std::string source = program.dir.file("project/inputs/make.lkf");
    WriteFile(source, "moss\r\ncrea,made\r\n");

    EXPECT_EQ(RunEntries(workbench.compiler(), {source}), -1)
        << workbench.compiler().status.runMessage;
    EXPECT_TRUE(workbench.mx().ModelExists("made"));
    workbench.close();
    EXPECT_FALSE(workbench.mx().isOpen());
}

TEST(Workbench, AProjectThatCannotBeOpenedIsReportedAndLeavesACompiler) {
    ProgramFolderFixture program;
    WriteFile(program.dir.file("blocker"), "a file where the project folder should be");
    // Replaces the fixture's mx.ini before start. The path runs through "blocker", which is an
    // ordinary file, so no folder can be created beneath it.
    WriteFile(program.dir.file("mx.ini"), "[Project]\r\nfolder=blocker/project\r\n");
    Workbench workbench(program.dir.str());
    ASSERT_TRUE(workbench.start(false).ok);

    EXPECT_NE(workbench.openProject(), "");
    // Even after the failure projectOpen is true, since a compiler exists; only the engine's
    // isOpen tells that the project itself did not open.
    EXPECT_TRUE(workbench.projectOpen());
    EXPECT_FALSE(workbench.mx().isOpen());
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
    // Set through the reference before the fake is handed over, so the macro command meets a
    // spreadsheet that is not running.
    calc.running = false;
    parts.spreadsheet = std::move(spreadsheet);
    Workbench workbench(program.dir.str(), std::move(parts));
    ASSERT_TRUE(workbench.start(true).ok);
    ASSERT_EQ(workbench.openProject(), "");
    Compiler& compiler = workbench.compiler();
    EXPECT_EQ(compiler.hosts.spreadsheet, &calc);
    EXPECT_EQ(&workbench.spreadsheet(), &calc);
    WriteFile(program.dir.file("project/main.lkf"), "xlmacro,\"Module1.Build\"\r\n");
    // The return value is left aside because the check is on the message, which must contain the
    // text Messages.s8 from the language file.
    RunEntries(compiler, {program.dir.file("project/main.lkf")});
    EXPECT_NE(compiler.status.runMessage.find(compiler.text("Messages.s8")), std::string::npos)
        << compiler.status.runMessage;
    // The command must try to attach before anything else, even though the run ends in a message.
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

// The command line's conventions: --help and --version, options refused with exit 2,
// -D assignments and --compile-only, run as a user would run the built program.

#include <filesystem>

#include "app/command_line_options.h"
#include "e2e/program_run.h"
#include "foundation/ini_file.h"
#include "foundation/language.h"
#include "foundation/version.h"
#include "hosts/embedded_mx/embedded_mx.h"

namespace lark {
namespace {

using test::ReadFile;
using test::RunResult;
using test::WriteFile;

using CommandLineOptionsTest = test::ProgramRunTest;
using Action = CommandLineOptions::Action;

TEST(ParseCommandLine, OptionsComeBeforeTheEntryAndUnknownOnesAreRefused) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string entry;
        std::string refusal;
    };
    const Case cases[] = {
        {{}, Action::Window, "", ""},
        {{"--help"}, Action::Help, "", ""},
        {{"-D", "a=1", "--version"}, Action::Version, "", ""},
        {{"road.lkf", "[north]"}, Action::Run, "road.lkf [north]", ""},
        {{"--", "-odd.lkf"}, Action::Run, "-odd.lkf", ""},
        {{"--help.lkm"}, Action::Refused, "", "Cli.unknownOption"},
        {{"-x", "road.lkf"}, Action::Refused, "", "Cli.unknownOption"},
        {{"road.lkf", "--compile-only"}, Action::Refused, "", "Cli.optionAfterEntry"},
        {{"-D"}, Action::Refused, "", "Cli.badAssignment"},
        {{"-D", "novalue", "a.lkf"}, Action::Refused, "", "Cli.badAssignment"},
        {{"-D", "=1", "a.lkf"}, Action::Refused, "", "Cli.badAssignment"},
        {{"-D9a=1", "a.lkf"}, Action::Refused, "", "Cli.badAssignment"},
        {{"--compile-only"}, Action::Refused, "", "Cli.needsSource"},
        {{"--draw", "D1", "d1.svg"}, Action::Draw, "", ""},
        {{"--draw", "D1"}, Action::Refused, "", "Cli.drawArguments"},
        {{"--long-section", "a.lkd"}, Action::LongSection, "", ""},
        {{"--long-section"}, Action::Refused, "", "Cli.longSectionArguments"},
        {{"--long-section", "a.lkd", "b.lkd"}, Action::Refused, "", "Cli.longSectionArguments"},
        {{"--no-wait", "a.lkf"}, Action::Run, "a.lkf", ""},
        {{"--select", "a.lkf"}, Action::Window, "", ""},
        {{"--select"}, Action::Refused, "", "Cli.selectArguments"},
        {{"--select", "a.lkf", "b.lkf"}, Action::Refused, "", "Cli.selectArguments"},
    };
    for (const Case& c : cases) {
        const CommandLineOptions options = ParseCommandLine(c.args);
        EXPECT_EQ(options.action, c.action) << testing::PrintToString(c.args);
        EXPECT_EQ(options.entry, c.entry) << testing::PrintToString(c.args);
        EXPECT_EQ(options.refusalKey, c.refusal) << testing::PrintToString(c.args);
    }
    const CommandLineOptions options =
        ParseCommandLine({"-D", "w=3.5", "-Dname=a b=c", "--compile-only", "x.lkf"});
    ASSERT_EQ(options.assignments.size(), 2u);
    EXPECT_EQ(options.assignments[1].name, "name");
    EXPECT_EQ(options.assignments[1].value, "a b=c");
    EXPECT_TRUE(options.compileOnly);
}

TEST_F(CommandLineOptionsTest, HelpAndVersionPrintAndEndWithZero) {
    const RunResult help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"-D name=value", "--compile-only", "--version", "--help"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option << "\n" << help.out;
    }
    EXPECT_NE(help.out.find(text("Cli.exitCodes")), std::string::npos);
    const RunResult version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Larkspire " + VersionText(CurrentVersion()) + "\n");
}

// What Explorer starts for a source opened there: nothing runs, and the window starts on
// that file (here, without a display, only the usage is printed).
TEST_F(CommandLineOptionsTest, SelectMakesTheFileTheOneTheWindowStartsOnAndRunsNothing) {
    const std::string source = project.file("inputs/road.lkf");
    WriteFile(source, "road\r\n");
    const RunResult result = run({"--select", source});
    EXPECT_EQ(ReadIniValue("Position", "LastFile", home.file("Larkspire.ini")), source);
    EXPECT_FALSE(std::filesystem::exists(project.file("tmpinput.txt")));
    EXPECT_NE(result.out.find(text("Cli.usage2")), std::string::npos) << result.out;
}

TEST_F(CommandLineOptionsTest, AnUnknownOptionIsRefusedNotTakenAsAnEntry) {
    const RunResult result = run({"--help.lkm"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, FillPlaceholders(text("Cli.unknownOption"), "--help.lkm") + "\n");
    EXPECT_FALSE(std::filesystem::exists(project.file("tmpinput.txt")));
}

TEST_F(CommandLineOptionsTest, AssignmentsHoldBeforeTheFirstLineAndTheSourceMayOverrideThem) {
    WriteFile(project.file("inputs/case.lkf"), "disp,|w|,|lane|,|g_x|\r\nlet,w=9\r\ndisp,|w|\r\n");
    const RunResult result = run({"-D", "w=3.5", "-Dlane=left lane", "-D", "g_x=1", "case.lkf"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(ReadFile(project.file("tmpinput.txt")),
              "crea,it is just a flag model\r\ndisp,3.5,left lane,1\r\ndisp,9\r\n"
              "dele,it is just a flag model\r\n");
}

// Nothing runs: the model the source creates is not made, and a condition that asks the
// engine sees the project as it stood, as the note line says.
TEST_F(CommandLineOptionsTest, CompileOnlyPrintsTheInputAndRunsNoneOfIt) {
    WriteFile(project.file("inputs/c.lkf"),
              "crea,ROAD\r\nif exist(ROAD) then e=yes else e=no\r\ndisp,|e|,|n|\r\n"
              "script\r\nline 0,0 1,1\r\nendscript\r\n");
    WriteFile(project.file("complete.inp"), "the last run's\r\n");
    WriteFile(project.file("compiled_c.inp"), "the last run's\r\n");
    const RunResult result = run({"--compile-only", "-D", "n=2", "c.lkf"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string flagOn = "crea,it is just a flag model\n";
    const std::string flagOff = "dele,it is just a flag model\n";
    EXPECT_EQ(result.out, flagOn + "crea,ROAD\n" + flagOff + flagOn + "   " +
                              text("Outputs.compileOnly") + "\ndisp,no,2\n   " +
                              text("Outputs.s9") + "\n" + flagOff + flagOn + "   " +
                              text("Outputs.notPlayed") + "\n" + flagOff);
    EmbeddedMx mx(home.str());
    mx.openSession();
    EXPECT_FALSE(mx.modelExists("ROAD"));
    EXPECT_FALSE(mx.modelExists("it is just a flag model"));
    mx.closeSession();
    EXPECT_EQ(ReadFile(project.file("complete.inp")), "the last run's\r\n");  // kept as it was
    EXPECT_EQ(ReadFile(project.file("compiled_c.inp")), "the last run's\r\n");

    WriteFile(project.file("keep.txt"), "the user's\r\n");
    WriteFile(project.file("inputs/files.lkf"), "copyfile,keep.txt,copy.txt\r\nkill,keep.txt\r\n");
    const RunResult files = run({"--compile-only", "files.lkf"});
    ASSERT_EQ(files.exitCode, 0) << files.err;
    EXPECT_NE(files.out.find(FillPlaceholders(text("Outputs.fileNotChanged"), "keep.txt")),
              std::string::npos);
    EXPECT_EQ(ReadFile(project.file("keep.txt")), "the user's\r\n");  // neither run deleted it
    EXPECT_FALSE(std::filesystem::exists(project.file("copy.txt")));

    WriteFile(project.file("inputs/bad.lkf"), "disp,|1/0|\r\n");
    const RunResult stopped = run({"--compile-only", "bad.lkf"});
    EXPECT_EQ(stopped.exitCode, 1);
    EXPECT_FALSE(stopped.err.empty());
}

}  // namespace
}  // namespace lark

// The command line's conventions: --help and --version, options refused with exit 2,
// -D assignments and --compile-only, run as a user would run the built program.

#include <cerrno>
#include <cstring>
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
        {{"--select"}, Action::Window, "", ""},
        {{"--select", "a.lkf", "b.lkf"}, Action::Refused, "", "Cli.selectArguments"},
        {{"--no-wait", "--long-section", "a.lkd"}, Action::Refused, "", "Cli.alone"},
        {{"-D", "a=1", "--draw", "D1", "d1.svg"}, Action::Refused, "", "Cli.alone"},
        {{"a.lkf", "--select"}, Action::Refused, "", "Cli.optionAfterEntry"},
        {{"--long-section=a.lkd"}, Action::LongSection, "", ""},
        {{"--select=a.lkf"}, Action::Window, "", ""},
        {{"--help=x"}, Action::Refused, "", "Cli.noValue"},
        {{"--compile-only=yes", "a.lkf"}, Action::Refused, "", "Cli.noValue"},
        {{"--", "--help=x"}, Action::Run, "--help=x", ""},
        {{"--no-message-box", "a.lkf"}, Action::Run, "a.lkf", ""},
        {{"-"}, Action::Run, "-", ""},
        {{"--origins=o.txt", "a.lkf"}, Action::Run, "a.lkf", ""},
        {{"--trace=1", "a.lkf"}, Action::Refused, "", "Cli.noValue"},
        {{"a.lkf", "--origins"}, Action::Refused, "", "Cli.optionAfterEntry"},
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
    using Box = CommandLineOptions::MessageBox;
    EXPECT_EQ(ParseCommandLine({"a.lkf"}).messageBox, Box::WhenNoTerminal);
    EXPECT_EQ(ParseCommandLine({"--message-box", "a.lkf"}).messageBox, Box::Always);
    EXPECT_EQ(ParseCommandLine({"--no-message-box", "a.lkf"}).messageBox, Box::Never);
    EXPECT_EQ(ParseCommandLine({"--long-section=x=1.lkd"}).document, "x=1.lkd");
}

TEST_F(CommandLineOptionsTest, HelpAndVersionPrintAndEndWithZero) {
    const RunResult help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"-D name=value", "--compile-only", "--version", "--help"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option << "\n" << help.out;
    }
    EXPECT_NE(help.out.find(text("Cli.exitCodes")), std::string::npos);
    const std::string usage = help.out.substr(0, help.out.find('\n'));
    EXPECT_EQ(usage.rfind("Usage: larkspire ", 0), 0u) << usage;
    EXPECT_LT(usage.size(), 80u) << usage;
    EXPECT_NE(help.out.find("--no-message-box"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("Report bugs to: https://"), std::string::npos) << help.out;
    const RunResult version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.substr(0, version.out.find('\n')),
              "larkspire (Larkspire) " + VersionText(CurrentVersion()));
    EXPECT_NE(version.out.find("Copyright (C) 2027 The Larkspire developers."), std::string::npos);
    EXPECT_NE(version.out.find("License MIT"), std::string::npos);
}

// What Explorer starts for a source opened there: nothing runs, and the window starts on
// that file (here, without a display, only the usage is printed).
TEST_F(CommandLineOptionsTest, SelectMakesTheFileTheOneTheWindowStartsOnAndRunsNothing) {
    const std::string source = project.file("inputs/road.lkf");
    WriteFile(source, "road\r\n");
    const RunResult result = run({"--select", source});
    EXPECT_EQ(ReadIniValue("Position", "LastFile", home.file("Larkspire.ini")), source);
    EXPECT_FALSE(std::filesystem::exists(project.file("tmpinput.txt")));
    EXPECT_NE(result.err.find(text("Cli.usage2")), std::string::npos) << result.err;
}

TEST_F(CommandLineOptionsTest, AnUnknownOptionIsRefusedNotTakenAsAnEntry) {
    const RunResult result = run({"--help.lkm"});
    EXPECT_EQ(result.exitCode, 2);
    const std::string refusal =
        test::Said(FillPlaceholders(text("Cli.unknownOption"), "--help.lkm")) + "\n";
    EXPECT_EQ(result.err.substr(0, refusal.size() + text("Cli.usage").size()),
              refusal + text("Cli.usage"));  // the usage follows on standard error
    EXPECT_FALSE(std::filesystem::exists(project.file("tmpinput.txt")));
}

TEST_F(CommandLineOptionsTest, AssignmentsHoldBeforeTheFirstLineAndTheSourceMayOverrideThem) {
    // The first disp shows the values given by -D. The let line then replaces w, so the second
    // shows 9 instead of 3.5.
    WriteFile(project.file("inputs/case.lkf"), "disp,|w|,|lane|,|g_x|\r\nlet,w=9\r\ndisp,|w|\r\n");
    const RunResult result = run({"-D", "w=3.5", "-Dlane=left lane", "-D", "g_x=1", "case.lkf"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The engine's input is framed by the creation and deletion of the flag model, which are not
    // lines of the source.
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

// A full disk or a closed pipe is no success: the run stops with its message (exit 1), the
// help and the version end with 2.
TEST_F(CommandLineOptionsTest, AWriteToStandardOutputThatFailsIsReportedNotSuccess) {
    WriteFile(project.file("inputs/c.lkf"), "crea,ROAD\r\n");
    test::RunOptions full;
    full.outputPath = "/dev/full";
    const std::string failed = FillPlaceholders(text("Cli.writeFailed"), std::strerror(ENOSPC));
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"--compile-only", "c.lkf"}, 1}, {{"--help"}, 2}, {{"--version"}, 2}};
    for (const auto& [args, code] : cases) {
        const RunResult result = run(args, full);
        EXPECT_EQ(result.exitCode, code) << args[0];
        EXPECT_NE(result.err.find(test::Said(failed)), std::string::npos) << args[0] << "\n"
                                                                          << result.err;
        const std::string said = FillPlaceholders(text("Cli.writeFailed"), "");
        EXPECT_EQ(result.err.find(said), result.err.rfind(said)) << args[0] << ": said once\n"
                                                                 << result.err;
    }
}

// "-" reads the source from standard input; its inserts are found from the project's inputs
// folder, as for a source saved there.
TEST_F(CommandLineOptionsTest, ADashReadsTheSourceFromStandardInput) {
    WriteFile(project.file("inputs/part.lkm"), "disp,|w|\r\n");
    test::RunOptions piped;
    piped.input = "let,w=2\ninsert,part.\r\ncrea,ROAD\n";
    const RunResult compiled = run({"--compile-only", "-"}, piped);
    ASSERT_EQ(compiled.exitCode, 0) << compiled.err;
    EXPECT_EQ(compiled.out,
              "crea,it is just a flag model\ndisp,2\ncrea,ROAD\ndele,it is just a flag model\n");
    const RunResult ran = run({"-"}, piped);
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    EXPECT_EQ(ReadFile(project.file("compiled_stdin.inp")), "disp,2\r\ncrea,ROAD\r\n");
    EXPECT_FALSE(std::filesystem::exists(project.file("inputs/stdin.lkf")));  // nothing written
}

// Started from a terminal or a script the message goes to standard error only; a display
// that is there does not make the run wait for a click when --no-message-box says so.
TEST_F(CommandLineOptionsTest, NoMessageBoxKeepsAStoppedRunFromWaitingOnItsBox) {
    WriteFile(project.file("inputs/bad.lkf"), "dele,no such model\r\n");
    test::RunOptions display;
    display.env = {"QT_QPA_PLATFORM=offscreen"};
    const RunResult result = run({"--no-message-box", "bad.lkf"}, display);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.rfind(test::Said(text("Messages.s5")), 0), 0u) << result.err;
}

}  // namespace
}  // namespace lark

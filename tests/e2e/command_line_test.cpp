// Runs the built program in command-line mode against a temporary program folder and
// project, as a user would.

#include <filesystem>

#include "e2e/program_run.h"
#include "foundation/ini_file.h"
#include "foundation/language.h"
#include "foundation/text.h"

namespace lark {
namespace {

using test::ReadFile;
using test::RunResult;
using test::WriteFile;

using CommandLineTest = test::ProgramRunTest;

// Compiles one source through its macro module and its own labelled section, then compares the
// same body in the three files the run leaves.
TEST_F(CommandLineTest, ASourceOfEveryDirectiveCompilesRunsAndIsSaved) {
    // The lines after "default" give name and width for an insert that passes none; the comma at
    // the end of the name line continues the list.
    WriteFile(project.file("inputs/road.lkm"),
              "## a macro module with defaults\n"
              "default\n"
              "name=\"Unnamed\",\n"
              "width=3.5\n"
              "crea,|name|\n"
              "   |name| is |width| wide\n"
              "dele,|name|\n");
    // The first insert takes its arguments from the lines below it, with width worked out as
    // 2*3.5=7. The full stop in "insert,road." means no arguments follow, so the defaults Unnamed
    // and 3.5 apply. "insert,[tail]." compiles the section at the end of this same file, although
    // fini stops the main part before reaching it. g_total goes from 0 to 1.
    WriteFile(project.file("main.lkf"),
              "## every directive of the spine\r\n"
              "#g_total=0\r\n"
              "let,lanes=2,width=3.5\r\n"
              "moss\r\n"
              "rem,a comment line\r\n"
              "option,whatever\r\n"
              "insert,road\r\n"
              "name=\"Main road\",\r\n"
              "width=|lanes*width|\r\n"
              "insert,road.\r\n"
              "insert,[tail].\r\n"
              "\r\n"
              "#g_total=|g_total+1|\r\n"
              "disp,|g_total|\r\n"
              "fini\r\n"
              "not compiled\r\n"
              "[tail]\r\n"
              "crea,tail |1+2*3|\r\n"
              "dele,tail 7\r\n");
    const RunResult result = run({project.file("main.lkf")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string body =
        "moss\r\n"
        "crea,Main road\r\n"
        "   Main road is 7 wide\r\n"
        "dele,Main road\r\n"
        "crea,Unnamed\r\n"
        "   Unnamed is 3.5 wide\r\n"
        "dele,Unnamed\r\n"
        "crea,tail 7\r\n"
        "dele,tail 7\r\n"
        "disp,1\r\n";
    // complete.inp puts a heading with the source's path before the body, compiled_main.inp holds
    // the body alone, and tmpinput.txt adds the flag model lines around it.
    EXPECT_EQ(
        ReadFile(project.file("complete.inp")),
        "\r\n   " + text("Outputs.s12") + ":   " + project.file("main.lkf") + "\r\n\r\n" + body);
    EXPECT_EQ(ReadFile(project.file("compiled_main.inp")), body);
    EXPECT_EQ(ReadFile(project.file("tmpinput.txt")),
              "crea,it is just a flag model\r\n" + body + "dele,it is just a flag model\r\n");
    EXPECT_TRUE(std::filesystem::exists(project.file("run-report.txt")));
}

TEST_F(CommandLineTest, AnEntryWithALabelIsGivenAsSeveralArguments) {
    WriteFile(project.file("s.lkf"), "[north]\r\nmoss\r\n");
    const RunResult result = run({project.file("s.lkf"), "[north]"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The label becomes part of the output file's name, while its own line is not part of the
    // compiled text.
    EXPECT_EQ(ReadFile(project.file("compiled_s_[north].inp")), "moss\r\n");
}

TEST_F(CommandLineTest, ALineTheEngineRefusesStopsTheRun) {
    WriteFile(project.file("bad.lkf"), "moss\r\ndele,no such model\r\ndisp\r\n");
    const RunResult result = run({project.file("bad.lkf")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.rfind(test::Said(text("Messages.s5")), 0), 0u) << result.err;
    EXPECT_NE(result.err.find("dele,no such model"), std::string::npos) << result.err;
}

TEST_F(CommandLineTest, ACompileFailureSaysWhereItStopped) {
    WriteFile(project.file("main.lkf"), "moss\r\ninsert,missing.\r\n");
    const RunResult result = run({project.file("main.lkf")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("missing.lkm"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("main.lkf"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(project.file("run-report.txt")));

    // A source that is not there leaves no saved copy of nothing.
    const RunResult missing = run({"nowhere.lkf"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("nowhere.lkf"), std::string::npos) << missing.err;
    EXPECT_FALSE(std::filesystem::exists(project.file("compiled_nowhere.inp")));
}

TEST_F(CommandLineTest, BlocksRunFromTheCommandLine) {
    WriteFile(project.file("list.txt"), "first\r\n");
    WriteFile(project.file("p.lkf"), "print,list.txt,append\r\nsecond\r\nendprint\r\n");
    EXPECT_EQ(run({project.file("p.lkf")}).exitCode, 0);
    EXPECT_EQ(ReadFile(project.file("list.txt")), "first\r\nsecond\r\n");

    WriteFile(project.file("up.lkf"), "print,../x.txt\r\nsecret\r\nendprint\r\n");
    const RunResult refused = run({project.file("up.lkf")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(project.path().parent_path() / "x.txt"));

    WriteFile(project.file("s.lkf"), "script\r\nZOOM,E\r\nendscript\r\n");
    const RunResult script = run({project.file("s.lkf")});
    EXPECT_EQ(script.exitCode, 1);
    const std::string s15 = FillPlaceholders(text("Messages.s15"), "");
    EXPECT_EQ(script.err.rfind(test::Said(s15), 0), 0u) << script.err;
}

TEST_F(CommandLineTest, WarningsAreShownAfterTheRunLeftOutOrMadeAStop) {
    WriteFile(project.file("w.lkf"), "moss,|lenn(1)|\r\n");
    const std::string warning = "lenn is no function: the call gives \"\" (a misspelt name?)";
    const RunResult shown = run({project.file("w.lkf")});
    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_EQ(shown.err, "Warning: " + warning + "\nat w.lkf line 1\n");
    EXPECT_NE(ReadFile(project.file("run-report.txt"))
                  .find("Warning: " + warning + "\r\nat w.lkf line 1\r\n"),
              std::string::npos);
    const RunResult none = run({"-W", "none", project.file("w.lkf")});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.err, "");
    const RunResult stopped = run({"-Werror", project.file("w.lkf")});
    EXPECT_EQ(stopped.exitCode, 1);
    EXPECT_EQ(
        stopped.err.rfind(
            test::Said(warning + " (with -W error a warning stops the run)\nat w.lkf line 1"), 0),
        0u)
        << stopped.err;
    EXPECT_EQ(run({"-W", "loud", project.file("w.lkf")}).exitCode, 2);
}

TEST_F(CommandLineTest, TraceNamesTheFilesOpenedTheRepeatsAndThePiecesRun) {
    WriteFile(project.file("inputs/sub.lkm"), "repeat\r\nmoss\r\nendrepeat\r\n");
    WriteFile(project.file("inputs/t.lkf"), "insert,sub\r\nrepeat=2\r\n");
    const RunResult traced = run({"--trace", project.file("inputs/t.lkf")});
    EXPECT_EQ(traced.exitCode, 0) << traced.err;
    EXPECT_NE(traced.err.find("trace: sub is " + project.file("inputs/sub.lkm") + "\n"),
              std::string::npos)
        << traced.err;
    EXPECT_NE(traced.err.find("trace: repeat sub: 2\n"), std::string::npos) << traced.err;
    EXPECT_NE(traced.err.find("trace: MX piece of 4 lines ran in "), std::string::npos)
        << traced.err;
}

TEST_F(CommandLineTest, FunctionsLoopsAndConditionsCompileAsWritten) {
    // f1 and f2 are the fields of the record passed by the caller. The first line stands before
    // the repeat, so it is written once for each insert.
    WriteFile(project.file("inputs/lane.lkm"),
              "   lane |count| of |lanes|\r\n"
              "repeat\r\n"
              "   |f1| at |format(f2, \"0.00\")|\r\n"
              "endrepeat\r\n");
    // Runs twice because the caller passes repeat=2. Each pass hands its count on as lanes
    // together with one record closed by end: first A1 with 1*1.5, then A1 with 2*1.5, which lane
    // formats as 1.50 and 3.00.
    WriteFile(project.file("inputs/outer.lkm"),
              "repeat\r\n"
              "insert,lane\r\n"
              "repeat=single,lanes=|count|\r\n"
              "A1,|lanes*1.5|\r\n"
              "end\r\n"
              "endrepeat\r\n");
    // exist(roads) answers yes because the crea line above it has reached the engine by then. 10>9
    // has to be compared as numbers; as texts "10" would sort before "9" and big would be 0.
    WriteFile(project.file("main.lkf"),
              "crea,roads\r\n"
              "#if exist(roads) then found=yes else found=no\r\n"
              "#if found=\"yes\" then note=model\r\n"
              "#if 10>9 then big=1 else big=0\r\n"
              "disp,|found|,|note|,|big|\r\n"
              "disp,|len(\"abcdef\")|,|left(\"abcdef\",2)|,|right(\"abcdef\",2)|,"
              "|mid(\"abcdef\",2,3)|\r\n"
              "disp,|replace(\"a-b-c\",\"-\",\"+\")|,|find(\"a-b-c\",\"-\")|,|abs(0-2)|,"
              "|int(2.7)|,|sqr(16)|,|sgn(0-5)|\r\n"
              "disp,|format(1234.5,\"#,##0.000\")|,|format(lg(1000),\"0\")|\r\n"
              "insert,outer\r\n"
              "repeat=2\r\n"
              "dele,roads\r\n");
    const RunResult result = run({project.file("main.lkf")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Positions count from 1: mid from 2 for 3 characters gives bcd, and the first dash of a-b-c
    // is found at 2. int(2.7) gives 2, sgn(0-5) gives -1 and lg(1000) is the decimal logarithm, 3.
    const std::string body =
        "crea,roads\r\n"
        "disp,yes,model,1\r\n"
        "disp,6,ab,ef,bcd\r\n"
        "disp,a+b+c,2,2,2,4,-1\r\n"
        "disp,1,234.500,3\r\n"
        "   lane 1 of 1\r\n"
        "   A1 at 1.50\r\n"
        "   lane 2 of 2\r\n"
        "   A1 at 3.00\r\n"
        "dele,roads\r\n";
    EXPECT_EQ(ReadFile(project.file("compiled_main.inp")), body);
}

TEST_F(CommandLineTest, AGuardedFunctionWithABadCountStopsTheRun) {
    WriteFile(project.file("f.lkf"), "moss\r\ndisp,|left(\"abc\",0-1)|\r\n");
    const RunResult result = run({project.file("f.lkf")});
    EXPECT_EQ(result.exitCode, 1);
    const std::string firstLine = result.err.substr(0, result.err.find('\n'));
    EXPECT_EQ(firstLine, test::Said(FillPlaceholders(text("Messages.s16"), "1") + ": left(abc,-1)"))
        << result.err;
    EXPECT_NE(result.err.find("f.lkf"), std::string::npos) << result.err;
}

TEST_F(CommandLineTest, StartUpFailuresExitWithTwo) {
    const RunResult usage = run({});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_NE(usage.err.find(text("Cli.usage")), std::string::npos);  // refused: on stderr

    std::filesystem::remove(home.file("English.lng"));
    const RunResult noLanguage = run({"x.lkf"});
    EXPECT_EQ(noLanguage.exitCode, 2);
    EXPECT_EQ(noLanguage.err, test::Said("File not found: " + home.file("English.lng")) + "\n");

    std::filesystem::remove(home.file("Larkspire.ini"));
    const RunResult noSettings = run({"x.lkf"});
    EXPECT_EQ(noSettings.err, test::Said("File not found: " + home.file("Larkspire.ini")) + "\n");
}

// The saved copies are deleted and rewritten on every run, so their settings name files of
// the project folder and never a path.
TEST_F(CommandLineTest, SavedFileSettingsThatArePathsStopTheStart) {
    WriteFile(project.file("x.lkf"), "crea,a\n");
    const std::string ini = home.file("Larkspire.ini");
    const std::pair<const char*, const char*> refused[] = {
        {"inpf", "../victim"}, {"comp", "../o/evil_"}, {"inpf", "sub\\x"},
        {"comp", ".."},        {"inpf", "C:x"},        {"comp", "a\x01"},
    };
    for (const auto& [key, value] : refused) {
        WriteIniString("Files", key, value, ini);
        const RunResult result = run({"x.lkf"});
        EXPECT_EQ(result.exitCode, 2) << key << "=" << value;
        const std::string shown = std::string(key) + "=" + EscapeControlBytes(value);
        EXPECT_EQ(result.err,
                  test::Said(FillPlaceholders(text("Messages.savedFileName"), shown, ini)) + "\n");
        WriteIniString("Files", key, "", ini);
    }
    EXPECT_FALSE(std::filesystem::exists(project.path().parent_path() / "victim.inp"));
    WriteIniString("Files", "inpf", "mine", ini);
    WriteIniString("Files", "comp", "each..", ini);
    EXPECT_EQ(run({"x.lkf"}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(project.file("mine.inp")));
    EXPECT_TRUE(std::filesystem::exists(project.file("each..x.inp")));
}

TEST_F(CommandLineTest, MxNotSetUpStopsTheStart) {
    WriteFile(home.file("registry.ini"),
              "[HKEY_CURRENT_USER\\Software\\Infrasoft\\Foundation]\r\nFoundation=None\r\n");
    const RunResult result = run({"x.lkf"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, test::Said(text("Messages.s6")) + "\n");
}

}  // namespace
}  // namespace lark

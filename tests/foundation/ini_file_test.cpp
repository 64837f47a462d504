/*
 * Holds the INI reader and writer to real files in a temporary folder. Reads go through a table of
 * contents and expected values; many of the writes are judged by the exact bytes of the file
 * afterwards, which shows that comments, line ends and other sections survive. The writer reports
 * its status as text, "1" for success and "0" for failure. Further tests look at the file itself:
 * its time, its permissions, a link to it, and a process killed while it saves.
 */
#include "foundation/ini_file.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <random>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace lark {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

struct ReadCase {
    const char* what;
    std::string content;
    const char* section;
    const char* key;
    std::string expected;
};

class IniReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTest, ReadsTheValue) {
    const ReadCase& c = GetParam();
    TempDir dir;
    WriteFile(dir.file("a.ini"), c.content);
    EXPECT_EQ(ReadIniString(c.section, c.key, dir.file("a.ini")), c.expected) << c.what;
}

// A first [S] without k does not end the search, so k=3 in a later [S] is found, but when both
// hold k the first one wins. Bytes 0xD6 and 0xF6 are the two cases of one accented letter and have
// to match. Quotes are removed as one matching outer pair, so ""x"" gives "x".
INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadTest,
    ::testing::Values(
        ReadCase{"plain CR LF", "[S]\r\nk=v\r\n", "S", "k", "v"},
        ReadCase{"names without regard to case", "[Files]\nInpF=x", "fILES", "inpf", "x"},
        ReadCase{"accented names fold", "[\xD6sszes]\nk=1\n", "\xF6SSZES", "k", "1"},
        ReadCase{"names and value trimmed", "  [ S ] \n \tk \t= \t v w \t\n", "S", "k", "v w"},
        ReadCase{"first key wins", "[S]\nk=1\nk=2\n[S]\nk=3\n", "S", "k", "1"},
        ReadCase{"key of a repeated section", "[S]\na=1\n[T]\nk=2\n[S]\nk=3\n", "S", "k", "3"},
        ReadCase{"double quotes removed", "[S]\nk=\" a b \"\n", "S", "k", " a b "},
        ReadCase{"single quotes removed", "[S]\nk='x'\n", "S", "k", "x"},
        ReadCase{"one pair only", "[S]\nk=\"\"x\"\"\n", "S", "k", "\"x\""},
        ReadCase{"unmatched quotes kept", "[S]\nk=\"x'\n", "S", "k", "\"x'"},
        ReadCase{"value holds =", "[S]\nk=a=b\n", "S", "k", "a=b"},
        ReadCase{"comment is no key", "[S]\n;k=1\nk=2\n", "S", "k", "2"},
        ReadCase{"empty value", "[S]\nk=\n", "S", "k", ""},
        ReadCase{"missing key", "[S]\nother=1\n", "S", "k", ""},
        ReadCase{"missing section", "[T]\nk=1\n", "S", "k", ""},
        ReadCase{"key of another section", "[S]\n[T]\nk=1\n", "S", "k", ""},
        ReadCase{"key before any section", "k=1\n[S]\n", "S", "k", ""},
        ReadCase{"bytes kept", "[S]\nk=\xE1rv\xED\xE9\r\n", "S", "k", "\xE1rv\xED\xE9"}));

TEST(IniRead, CutsLongValuesTo127Bytes) {
    TempDir dir;
    const std::string value(200, 'x');
    WriteFile(dir.file("a.ini"), "[S]\r\nk=" + value + "\r\n");
    EXPECT_EQ(ReadIniString("S", "k", dir.file("a.ini")), value.substr(0, 127));
}

TEST(IniRead, MissingFileGivesEmpty) {
    TempDir dir;
    EXPECT_EQ(ReadIniString("S", "k", dir.file("none.ini")), "");
}

TEST(IniWrite, CreatesFileSectionAndKey) {
    TempDir dir;
    EXPECT_EQ(WriteIniString("S", "k", "v", dir.file("new.ini")), "1");
    EXPECT_EQ(ReadFile(dir.file("new.ini")), "[S]\r\nk=v\r\n");
}

TEST(IniWrite, AddsKeyBeforeTheBlankLinesOfItsSectionAndKeepsEverythingElse) {
    TempDir dir;
    const std::string before = "; head \n[A]\n x = 1\t\n\n[B]\r\ny=2\n";
    WriteFile(dir.file("a.ini"), before);
    // The section is found as [A] and its heading stays as written. The new line goes after x,
    // ahead of the blank line, and ends in CR LF although its neighbours end in LF.
    EXPECT_EQ(WriteIniString("a", "z", "3", dir.file("a.ini")), "1");
    EXPECT_EQ(ReadFile(dir.file("a.ini")), "; head \n[A]\n x = 1\t\nz=3\r\n\n[B]\r\ny=2\n");
}

TEST(IniWrite, ReplacesAnExistingValueInPlace) {
    TempDir dir;
    WriteFile(dir.file("a.ini"), "[A]\nx=old\ny=2\n[B]\nx=other\n");
    // Just the text after the equals sign changes: the key keeps the file's spelling, x and not X,
    // and the line keeps its LF.
    EXPECT_EQ(WriteIniString("A", "X", "new", dir.file("a.ini")), "1");
    EXPECT_EQ(ReadFile(dir.file("a.ini")), "[A]\nx=new\ny=2\n[B]\nx=other\n");
}

TEST(IniWrite, AppendsAMissingSectionAfterALastLineWithoutEnding) {
    TempDir dir;
    WriteFile(dir.file("a.ini"), "[A]\nx=1");
    // The unfinished x=1 has to get a line end first, or the new heading would run on behind it
    // and become part of the value.
    EXPECT_EQ(WriteIniString("B", "y", "2", dir.file("a.ini")), "1");
    EXPECT_EQ(ReadFile(dir.file("a.ini")), "[A]\nx=1\r\n[B]\r\ny=2\r\n");
}

TEST(IniWrite, WrittenBytesReadBackUnchanged) {
    TempDir dir;
    const std::string value = "\xC1rv\xED\xE9 \x8A\x9A";
    ASSERT_EQ(WriteIniString("S", "k", value, dir.file("a.ini")), "1");
    EXPECT_EQ(ReadIniString("s", "K", dir.file("a.ini")), value);
}

TEST(IniWrite, FailsInAMissingFolder) {
    TempDir dir;
    EXPECT_EQ(WriteIniString("S", "k", "v", dir.file("missing/a.ini")), "0");
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

TEST(IniWrite, FailsOnAReadOnlyFileAndLeavesIt) {
    TempDir dir;
    WriteFile(dir.file("a.ini"), "[S]\nk=1\n");
    std::filesystem::permissions(dir.file("a.ini"), std::filesystem::perms::owner_read);
    // On POSIX a rename onto a read-only file needs rights to the folder alone, so a writer that
    // replaces files has to look at the file's own permissions to give "0" here.
    EXPECT_EQ(WriteIniString("S", "k", "2", dir.file("a.ini")), "0");
    EXPECT_EQ(ReadIniString("S", "k", dir.file("a.ini")), "1");
}

TEST(IniWrite, WritesSeveralKeysInOneReplacementAndLeavesNoOtherFile) {
    TempDir dir;
    WriteFile(dir.file("a.ini"), "; mine\r\n[S]\r\nb=old\r\n\r\n[T]\r\nx=1\r\n");
    std::filesystem::permissions(dir.file("a.ini"), std::filesystem::perms(0640));
    // b is changed where it stands and the missing a goes to the end of the section, so the file
    // has them in the opposite order to the call.
    EXPECT_EQ(WriteIniStrings("S", {{"a", "1"}, {"b", "2"}}, dir.file("a.ini")), "1");
    EXPECT_EQ(ReadFile(dir.file("a.ini")), "; mine\r\n[S]\r\nb=2\r\na=1\r\n\r\n[T]\r\nx=1\r\n");
    EXPECT_EQ(std::filesystem::status(dir.file("a.ini")).permissions(),
              std::filesystem::perms(0640));
    // Counts the entries of the folder: a temporary file left beside a.ini would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// Values the file holds already leave it as it is: not even its time changes.
TEST(IniWrite, ValuesTheFileHoldsAlreadyLeaveItUntouched) {
    TempDir dir;
    const std::string content = "; mine\n[S]\r\nk=1\nm=two\r\n";
    WriteFile(dir.file("a.ini"), content);
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(dir.file("a.ini"), hourAgo);
    EXPECT_EQ(WriteIniStrings("s", {{"K", "1"}, {"m", "two"}}, dir.file("a.ini")), "1");
    // Within a second: Windows keeps file times in steps of 100 ns.
    const auto kept = std::filesystem::last_write_time(dir.file("a.ini")) - hourAgo;
    EXPECT_LT(std::chrono::abs(kept), std::chrono::seconds(1));
    EXPECT_EQ(ReadFile(dir.file("a.ini")), content);
    // One value differs now, so the file is written, yet k keeps its LF and m its CR LF.
    EXPECT_EQ(WriteIniStrings("S", {{"k", "1"}, {"m", "2"}}, dir.file("a.ini")), "1");
    EXPECT_EQ(ReadFile(dir.file("a.ini")), "; mine\n[S]\r\nk=1\nm=2\r\n");
}

TEST(IniWrite, ReplacesTheTargetOfASymbolicLink) {
    TempDir dir;
    WriteFile(dir.file("real.ini"), "[S]\nk=1\n");
    std::filesystem::create_symlink("real.ini", dir.file("link.ini"));
    // A replacement moved onto the link's own name would turn link.ini into a plain file and leave
    // real.ini at 1.
    EXPECT_EQ(WriteIniString("S", "k", "2", dir.file("link.ini")), "1");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.ini")));
    EXPECT_EQ(ReadIniString("S", "k", dir.file("real.ini")), "2");
}

#ifndef _WIN32  // a kill from outside, as fork and SIGKILL give it
// A program killed at any moment of a save leaves the old file or the new one, whole.
TEST(IniWrite, AKillDuringASaveNeverLeavesAnEmptyOrPartFile) {
    TempDir dir;
    const std::string ini = dir.file("a.ini");
    const std::string padding(4000, 'p');
    WriteIniStrings("S", {{"pad", padding}, {"n", "0"}, {"end", "yes"}}, ini);
    std::mt19937 random(7);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const pid_t child = fork();
        // A failed fork gives -1, and kill with -1 signals every process this user may signal, so
        // the test has to stop here.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves until it is killed. n changes from one save to the next because
            // values the file holds already would not be written at all.
            for (int n = 1;; ++n) {
                WriteIniStrings("S", {{"pad", padding}, {"n", std::to_string(n)}, {"end", "yes"}},
                                ini);
            }
        }
        usleep(std::uniform_int_distribution<int>(0, 3000)(random));
        kill(child, SIGKILL);
        // Waits until the child is gone, so that no save is still running while the file is read.
        waitpid(child, nullptr, 0);
        // ReadIniString would cut the 4000 bytes to 127 and could not show that the value is
        // whole.
        EXPECT_EQ(ReadIniValue("S", "pad", ini), padding) << "attempt " << attempt;
        EXPECT_EQ(ReadIniValue("S", "end", ini), "yes") << "attempt " << attempt;
    }
}
#endif

}  // namespace
}  // namespace lark

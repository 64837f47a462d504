/*
 * Pins the rules behind browsing source files: which lines open a section, which files a folder
 * lists, which paths belong to a project and where a browser starts for a given path. The tests
 * that touch the disk build their own temporary folder, so they share no state and can run in any
 * order. The project test works on path text alone.
 */
#include "mainwindow/model/source_folder.h"

#include <gtest/gtest.h>

#include "mainwindow/model/browser_restore.h"
#include "support/test_support.h"

namespace lark {
namespace {

// The label runs from a bracket in the first column to the first closing bracket, so "[a]b]" gives
// "a". An empty label is still a label and differs from nullopt, which means the line starts no
// section.
TEST(SectionLabel, OnlyALineStartingWithABracketStartsASection) {
    struct Case {
        const char* line;
        std::optional<std::string> label;
    } cases[] = {
        {"[north] road", "north"},
        {" [north]", std::nullopt},
        {"[a]b]", "a"},
        {"[open", std::nullopt},
        {"[]", ""},
        {"road [x]", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SectionLabel(c.line), c.label) << c.line;
    }
}

TEST(ReadSectionLabels, GivesTheLabelsInFileOrder) {
    test::TempDir dir;
    // One line ends in a bare LF. A reader that split at CR LF alone would take "[_b]" and "[c]
    // last" as one line and lose "c".
    test::WriteFile(dir.file("x.lkf"), "moss\r\n[a]\r\nline\r\n[_b]\n[c] last\r\n");
    EXPECT_EQ(ReadSectionLabels(dir.file("x.lkf")), (std::vector<std::string>{"a", "_b", "c"}));
    EXPECT_TRUE(ReadSectionLabels(dir.file("gone.lkf")).empty());
}

TEST(ListSourceFiles, SourceFilesByNameWithoutRegardToCase) {
    test::TempDir dir;
    for (const char* name : {"b.lkf", "A.LKF", "c.lkm", ".hidden.lkf", "notes.txt"}) {
        test::WriteFile(dir.file(name), "");
    }
    // A folder whose name carries the source extension must not be listed as a file.
    std::filesystem::create_directories(dir.path() / "folder.lkf");
    EXPECT_EQ(ListSourceFiles(dir.str()), (std::vector<std::string>{"A.LKF", "b.lkf"}));
}

TEST(IsInsideProject, TheProjectFolderAndBelowWithoutRegardToCase) {
    const std::string project = "/mx/Proj/";
    EXPECT_TRUE(IsInsideProject("/mx/Proj", project));
    EXPECT_TRUE(IsInsideProject("/mx/proj/inputs/a", project));
    EXPECT_TRUE(IsInsideProject("/MX/PROJ/", project));
    // This path begins with the same letters as the project folder, so the comparison has to end
    // at a separator.
    EXPECT_FALSE(IsInsideProject("/mx/Projects", project));
    EXPECT_FALSE(IsInsideProject("/mx", project));
}

TEST(StartOfBrowser, FolderFileOrHome) {
    test::TempDir dir;
    test::WriteFile(dir.file("inputs/a.lkf"), "");
    const std::string inputs = dir.file("inputs");

    const BrowserStart folder = StartOfBrowser(inputs);
    EXPECT_EQ(folder.kind, BrowserStart::Kind::Folder);
    EXPECT_EQ(folder.folder, inputs);

    const BrowserStart file = StartOfBrowser(inputs + "/a.lkf");
    EXPECT_EQ(file.kind, BrowserStart::Kind::FolderOfFile);
    EXPECT_EQ(file.folder, inputs);
    EXPECT_EQ(file.fileName, "a.lkf");

    // The folder still exists, so it is opened, and the empty name says there is no file to point
    // at.
    const BrowserStart goneFile = StartOfBrowser(inputs + "/gone.lkf");
    EXPECT_EQ(goneFile.kind, BrowserStart::Kind::FolderOfFile);
    EXPECT_EQ(goneFile.fileName, "");

    EXPECT_EQ(StartOfBrowser(dir.file("gone/a.lkf")).kind, BrowserStart::Kind::Home);
    EXPECT_EQ(StartOfBrowser("").kind, BrowserStart::Kind::Home);
}

}  // namespace
}  // namespace lark

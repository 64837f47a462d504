// The smaller rules of the main window: save toggles, help file, open commands, the
// single-instance lock and the code-page conversion.

#include <algorithm>

#include <gtest/gtest.h>

#include "hosts/scoped_env.h"

#include "foundation/language.h"
#include "mainwindow/model/help_file.h"
#include "mainwindow/model/instance_lock.h"
#include "mainwindow/model/open_command.h"
#include "mainwindow/model/save_toggles.h"
#include "support/test_support.h"

namespace lark {
namespace {

// Each click swaps raised and pressed. Raised is the off state and takes the picture key with "bw"
// added; pressed uses the bare key and adds the active text to the tooltip after a blank.
TEST(SaveToggles, TwoClicksReturnAPanelToItsFirstState) {
    const LanguageTexts texts(test::EnglishLanguageFile());
    const std::string plain = texts.text("StatusBar1.savesep");
    const std::string active = texts.text("StatusBar1.saveact");

    int bevel = kBevelRaised;
    PanelLook look = ShowPanelState("savesep", bevel, texts);
    EXPECT_EQ(look.tooltip, plain);
    EXPECT_EQ(look.pictureKey, "savesepbw");
    EXPECT_FALSE(look.checked);

    bevel = ToggledBevel(bevel);
    look = ShowPanelState("savesep", bevel, texts);
    EXPECT_EQ(look.tooltip, plain + " " + active);
    EXPECT_EQ(look.pictureKey, "savesep");
    EXPECT_TRUE(look.checked);

    EXPECT_EQ(ToggledBevel(bevel), kBevelRaised);
}

// The second argument is the fallback for text that is neither "1" nor "2". The two valid cases
// pass the opposite state as fallback, so a value that was ignored could not pass by accident.
TEST(SaveToggles, AStoredBevelIsUsedOnlyWhenItIsOneOrTwo) {
    EXPECT_EQ(StoredBevel("1", kBevelRaised), kBevelPressed);
    EXPECT_EQ(StoredBevel("2", kBevelPressed), kBevelRaised);
    EXPECT_EQ(StoredBevel("", kBevelPressed), kBevelPressed);
    EXPECT_EQ(StoredBevel("7", kBevelRaised), kBevelRaised);
}

TEST(HelpFilePath, HungarianExactlyGivesTheHungarianGuideWhereItIsThere) {
    test::TempDir dir;
    // The English page is never created here, yet its path is returned, so the result is no proof
    // that the file exists.
    const std::string english = dir.file("guide/en/index.html");
    EXPECT_EQ(HelpFilePath(dir.str(), "Hungarian"), english);  // no Hungarian pages yet
    test::WriteFile(dir.file("guide/hu/index.html"), "");
    EXPECT_EQ(HelpFilePath(dir.str(), "Hungarian"), dir.file("guide/hu/index.html"));
    // The language name is compared with its case, so "hungarian" gets the English guide although
    // the Hungarian page is there by now.
    EXPECT_EQ(HelpFilePath(dir.str(), "hungarian"), english);
    EXPECT_EQ(HelpFilePath(dir.str(), "English"), english);
}

TEST(OpenCommand, TheRegisteredCommandIsTheOnlyOneAndKeepsTheFileOneArgument) {
    test::FakeRegistry registry;
    registry.values["Software\\Classes\\.lkf"][""] = "Larkspire.Source";
    // The program path is quoted because of its blank, while %1 stands without quotes. The file
    // path has a blank too and must still arrive as one argument, so it cannot be put in and then
    // split at blanks.
    registry.values["Software\\Classes\\Larkspire.Source\\shell\\open\\command"][""] =
        "\"%SystemRoot%/bin/my editor\" --line 1 %1";
    // The registered command names this variable, so it has to be set before the candidates are
    // built: "%SystemRoot%/bin/my editor" becomes "/opt/bin/my editor".
    test::SetEnvironment("SystemRoot", "/opt");
    EXPECT_EQ(EditorCandidates(registry, "/p/a b.lkf"),
              (std::vector<ArgumentVector>{{"/opt/bin/my editor", "--line", "1", "/p/a b.lkf"}}));
}

// Larkspire's installer registers opening a source as selecting it in Larkspire, and an
// editor as the type's edit command: Edit takes the editor.
TEST(OpenCommand, ARegisteredEditCommandComesBeforeTheOpenCommand) {
    test::FakeRegistry registry;
    registry.values["Software\\Classes\\.lkf"][""] = "Larkspire.Source";
    registry.values["Software\\Classes\\Larkspire.Source\\shell\\open\\command"][""] =
        "larkspire.exe --select %1";
    registry.values["Software\\Classes\\Larkspire.Source\\shell\\edit\\command"][""] =
        "notepad.exe %1";
    EXPECT_EQ(EditorCandidates(registry, "/p/a.lkf"),
              (std::vector<ArgumentVector>{{"notepad.exe", "/p/a.lkf"}}));
}

TEST(OpenCommand, WithoutARegisteredCommandTheDesktopOpenerComesFirstThenEditors) {
    test::FakeRegistry registry;
    const std::vector<ArgumentVector> candidates = EditorCandidates(registry, "/p/a.lkf");
    ASSERT_GT(candidates.size(), 2u);
#ifdef _WIN32
    EXPECT_EQ(candidates.front(), (ArgumentVector{"explorer.exe", "/p/a.lkf"}));
#else
    EXPECT_EQ(candidates.front(), (ArgumentVector{"xdg-open", "/p/a.lkf"}));
#endif
    for (const ArgumentVector& editor : candidates) {
        EXPECT_EQ(editor.back(), "/p/a.lkf");
    }
}

// A source opened at a line: the editors that take "+LINE" get it before the file, the
// others (the desktop's opener, a registered command) the file alone.
TEST(OpenCommand, AtALineTheEditorsThatTakeALineNumberGetPlusLine) {
    test::FakeRegistry registry;
    const std::vector<ArgumentVector> plain = EditorCandidates(registry, "/p/a.lkf");
    const std::vector<ArgumentVector> atLine = EditorCandidatesAt(registry, "/p/a.lkf", 7);
    ASSERT_EQ(atLine.size(), plain.size());
    EXPECT_EQ(atLine.front(), plain.front());
    EXPECT_NE(std::find(atLine.begin(), atLine.end(), ArgumentVector{"gedit", "+7", "/p/a.lkf"}),
              atLine.end());
    EXPECT_NE(std::find(atLine.begin(), atLine.end(), ArgumentVector{"kate", "/p/a.lkf"}),
              atLine.end());
    registry.values["Software\\Classes\\.lkf"][""] = "Larkspire.Source";
    registry.values["Software\\Classes\\Larkspire.Source\\shell\\edit\\command"][""] =
        "/usr/bin/Vim.exe %1";
    EXPECT_EQ(EditorCandidatesAt(registry, "/p/a.lkf", 3),
              (std::vector<ArgumentVector>{{"/usr/bin/Vim.exe", "+3", "/p/a.lkf"}}));
}

TEST(InstanceLock, ASecondLockOnTheSameFileSeesTheFirst) {
    test::TempDir dir;
    const std::string path = dir.file("larkspire.lock");
    {
        // The block sets the lifetime of both locks. The second one must see the first even within
        // one process, so the lock may not be of a kind that a process holds as a whole.
        InstanceLock first(path);
        EXPECT_FALSE(first.anotherInstanceRuns());
        InstanceLock second(path);  // a lock of its own open file, as another process has
        EXPECT_TRUE(second.anotherInstanceRuns());
    }
    // Both earlier locks were destroyed at the end of the block. A new lock on the same path finds
    // nobody, so the destructor is what gives the lock up, and a lock file left on disk would not
    // count as a running instance.
    InstanceLock afterwards(path);
    EXPECT_FALSE(afterwards.anotherInstanceRuns());
}

}  // namespace
}  // namespace lark

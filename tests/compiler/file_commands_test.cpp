// kill and copyfile: files of the project folder, and only those.

#include "compiler/file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "compiler/apply_one_file.h"
#include "compiler/compiler.h"
#include "support/test_support.h"

namespace lark {
namespace {

namespace fs = std::filesystem;
using test::CompilerFixture;
using test::ReadFile;
using test::WriteFile;

class FileCommands : public ::testing::Test {
  protected:
    std::string run(const std::string& source) {
        WriteFile(fx.project("main.lkf"), source);
        ApplyOneFile(*fx.compiler, fx.project("main.lkf"));
        return fx.compiler->status().runMessage;
    }
    std::string firstLine() const {
        const std::string& message = fx.compiler->status().runMessage;
        return message.substr(0, message.find('\n'));
    }
    // Everything compiled, notes too: a piece of nothing but notes never reaches the engine.
    std::string allInput() const { return ReadFile(fx.project("complete.inp")); }
    FileCommands() { fx.session.saveOneOn = true; }
    CompilerFixture fx;
};

// The kill splits the source: crea,a goes to the engine in an input of its own before the file is
// deleted, and crea,b follows in a later one. Without that order a command above could find its
// file already gone.
TEST_F(FileCommands, KillDeletesAfterTheLinesAboveRan) {
    WriteFile(fx.project("old.txt"), "x");
    EXPECT_EQ(run("crea,a\nkill,old.txt\ncrea,b\n"), "");
    EXPECT_FALSE(fs::exists(fx.project("old.txt")));
    ASSERT_GE(fx.mx.inputs.size(), 2u);
    EXPECT_NE(fx.mx.inputs[0].find("crea,a"), std::string::npos);
}

// A missing file is no error of the source: the message stays empty, one note gives the reason,
// the next the full path, and the line below is still compiled.
TEST_F(FileCommands, KillOfAMissingFileWritesTwoNotesAndGoesOn) {
    EXPECT_EQ(run("kill,old.txt\ncrea,b\n"), "");
    const std::string input = allInput();
    EXPECT_NE(input.find("   The file could not be deleted (No such file or directory)"),
              std::string::npos)
        << input;
    EXPECT_NE(input.find("   " + fx.project("old.txt")), std::string::npos);
    EXPECT_NE(input.find("crea,b"), std::string::npos);
}

// a*.txt deletes just the file of that very name and leaves a1.txt, which the pattern would match.
// No file is called a?.txt, so that line ends in a failure note. The test needs a file system that
// accepts * in names.
TEST_F(FileCommands, WildcardsArePlainCharacters) {
    WriteFile(fx.project("a1.txt"), "1");
    WriteFile(fx.project("a*.txt"), "*");
    EXPECT_EQ(run("kill,a*.txt\nkill,a?.txt\n"), "");
    EXPECT_TRUE(fs::exists(fx.project("a1.txt")));
    EXPECT_FALSE(fs::exists(fx.project("a*.txt")));
    EXPECT_NE(allInput().find("   " + fx.project("a?.txt")), std::string::npos);
}

TEST_F(FileCommands, NamesOutsideTheProjectFolderStopTheRun) {
    test::TempDir outside;
    WriteFile(outside.file("precious.txt"), "keep");
    fs::create_directories(fx.project("sub"));
    for (const std::string& line : std::vector<std::string>{
             "kill," + outside.file("precious.txt"),
             "kill,../" + outside.path().filename().string(), "kill,sub/../../x.txt",
             "kill,C:precious.txt", "kill,tmpinput.txt", "kill,.",
             "copyfile," + outside.file("precious.txt") + ",mine.txt", "copyfile,a.txt,../a.txt",
             "copyfile,a.txt,tmpinput.txt"}) {
        fx.compiler->clearFailure();
        run(line + "\n");
        EXPECT_EQ(firstLine().rfind("The file \"", 0), 0u) << line << ": " << firstLine();
    }
    EXPECT_EQ(ReadFile(outside.file("precious.txt")), "keep");
    EXPECT_FALSE(fs::exists(fx.project("mine.txt")));
}

// The name lies inside the project, so it is not refused; the deletion itself fails, which leaves
// a note and the folder in place.
TEST_F(FileCommands, KillOfAFolderIsAFailureNote) {
    fs::create_directories(fx.project("results"));
    EXPECT_EQ(run("kill,results\n"), "");
    EXPECT_TRUE(fs::exists(fx.project("results")));
    EXPECT_NE(allInput().find("   The file could not be deleted ("), std::string::npos);
}

// ./a.txt is another spelling of a.txt, so comparing the names as written would miss that both are
// one file, and a copy that empties its target first would lose the text. The folder keep does not
// exist beforehand; the copy has to create it.
TEST_F(FileCommands, CopyFileReplacesTheTargetAndLeavesAFileCopiedOntoItselfWhole) {
    WriteFile(fx.project("a.txt"), "new");
    WriteFile(fx.project("b.txt"), "old");
    EXPECT_EQ(run("copyfile,a.txt,b.txt\ncopyfile,a.txt,./a.txt\ncopyfile,a.txt,keep/c.txt\n"), "");
    EXPECT_EQ(ReadFile(fx.project("b.txt")), "new");
    EXPECT_EQ(ReadFile(fx.project("a.txt")), "new");
    EXPECT_EQ(ReadFile(fx.project("keep/c.txt")), "new");
}

TEST_F(FileCommands, CopyFileOfAMissingFileWritesTwoNotesAndGoesOn) {
    EXPECT_EQ(run("copyfile,none.txt,b.txt\ncrea,b\n"), "");
    const std::string input = allInput();
    EXPECT_NE(input.find("   The file could not be copied ("), std::string::npos) << input;
    EXPECT_NE(input.find("   " + fx.project("none.txt") + "," + fx.project("b.txt")),
              std::string::npos);
    EXPECT_NE(input.find("crea,b"), std::string::npos);
    EXPECT_FALSE(fs::exists(fx.project("b.txt")));
}

// The program's own files and the sources of the run are never deleted or overwritten;
// reading one (a copy of the saved output) is fine.
TEST_F(FileCommands, OwnFilesAndOpenSourcesAreNeitherDeletedNorOverwritten) {
    const struct {
        std::string line;
        std::string refusedKey;
        std::string name;
    } cases[] = {
        {"kill,complete.inp", "Output.fileOwnFile", "complete.inp"},
        {"kill,tmpinput.txt", "Output.fileOutside", "tmpinput.txt"},
        {"copyfile,a.txt,compiled_other.inp", "Output.fileOwnFile", "compiled_other.inp"},
        {"kill,main.lkf", "Output.fileSource", "main.lkf"},
        {"kill,larkspire.lock", "Output.fileOwnFile", "larkspire.lock"},
        {"copyfile,a.txt,MAIN.LKF", "Output.fileSource", "MAIN.LKF"},
    };
    for (const auto& c : cases) {
        CompilerFixture local;
        WriteFile(local.project("a.txt"), "a");
        WriteFile(local.project("complete.inp"), "saved");
        WriteFile(local.project("compiled_other.inp"), "saved");
        const std::string source = "moss\n" + c.line + "\n";
        WriteFile(local.project("main.lkf"), source);
        ApplyOneFile(*local.compiler, local.project("main.lkf"));
        const std::string& message = local.compiler->status().runMessage;
        EXPECT_EQ(message.substr(0, message.find('\n')), local.compiler->text(c.refusedKey, c.name))
            << c.line;
        EXPECT_EQ(ReadFile(local.project("main.lkf")), source) << c.line;
        EXPECT_EQ(ReadFile(local.project("compiled_other.inp")), "saved") << c.line;
    }
    EXPECT_EQ(run("copyfile,complete.inp,backup.inp\n"), "");
    EXPECT_TRUE(fs::exists(fx.project("backup.inp")));
}

}  // namespace
}  // namespace lark

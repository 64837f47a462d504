// File names a hostile or careless source gives: links that lead out of the project, and
// control bytes that make the name checked differ from the name the system opens. Each is
// refused before anything is written, deleted or read, and the file it aimed at is whole.

#include <gtest/gtest.h>

#include <filesystem>

#include "compiler/apply_one_file.h"
#include "compiler/compiler.h"
#include "foundation/text.h"
#include "support/test_support.h"

namespace lark {
namespace {

namespace fs = std::filesystem;
using test::CompilerFixture;
using test::ReadFile;
using test::WriteFile;

struct HostileName {
    const char* what;
    std::string lines;  // the source after "moss"
    const char* refusedKey;
    std::string shownName;  // as the message shows it
};

// Runs `source` in a fresh project holding a.txt, complete.inp and compiled_main.inp, and
// gives the first line of the run's message.
class HostileNames : public ::testing::Test {
  protected:
    HostileNames() {
        fx.session.saveOneOn = true;
        WriteFile(fx.project("a.txt"), "a");
        WriteFile(outside.file("victim.txt"), "keep");
    }
    std::string run(const std::string& lines) {
        WriteFile(fx.project("main.lkf"), "moss\n" + lines + "\n");
        ApplyOneFile(*fx.compiler, fx.project("main.lkf"));
        const std::string& message = fx.compiler->status().runMessage;
        return message.substr(0, message.find('\n'));
    }
    // false when this system will not make links (the test is then skipped).
    bool link(const fs::path& target, const std::string& name) {
        std::error_code error;
        fs::create_symlink(target, fx.project(name), error);
        return !error;
    }
    CompilerFixture fx;
    test::TempDir outside;
};

TEST_F(HostileNames, AControlByteInAFileNameIsRefusedWhereverTheSourceNamesAFile) {
    using namespace std::string_literals;
    const HostileName cases[] = {
        {"print over the saved file", "print,complete.inp\0\nlost\nendprint"s, "Output.nameControl",
         "complete.inp\\x00"},
        {"print over a separate saved file", "print,compiled_main.inp\0x\nlost\nendprint"s,
         "Output.nameControl", "compiled_main.inp\\x00x"},
        {"print with an escape", "print,list\x1b[2J.txt\nlost\nendprint", "Output.nameControl",
         "list\\x1b[2J.txt"},
        {"kill", "kill,a.txt\0"s, "Output.nameControl", "a.txt\\x00"},
        {"copyfile's source", "copyfile,a.txt\x01,b.txt", "Output.nameControl", "a.txt\\x01"},
        {"copyfile's target", "copyfile,a.txt,complete.inp\0"s, "Output.nameControl",
         "complete.inp\\x00"},
        {"a tab", "kill,a\t.txt", "Output.nameControl", "a\t.txt"},
        {"insert", "insert,main.lkf\0."s, "Output.nameControl", "main.lkf\\x00."},
    };
    for (const HostileName& c : cases) {
        SCOPED_TRACE(c.what);
        CompilerFixture local;
        local.session.saveOneOn = true;
        WriteFile(local.project("a.txt"), "a");
        WriteFile(local.project("complete.inp"), "saved");
        WriteFile(local.project("compiled_main.inp"), "saved");
        WriteFile(local.project("main.lkf"), "moss\n" + c.lines + "\n");
        ApplyOneFile(*local.compiler, local.project("main.lkf"));
        const std::string& message = local.compiler->status().runMessage;
        EXPECT_EQ(message.substr(0, message.find('\n')),
                  local.compiler->text(c.refusedKey, c.shownName));
        EXPECT_TRUE(local.mx.inputs.empty());
        EXPECT_EQ(ReadFile(local.project("a.txt")), "a");
        EXPECT_FALSE(fs::exists(local.project("b.txt")));
        for (const char* saved : {"complete.inp", "compiled_main.inp"}) {
            EXPECT_EQ(ReadFile(local.project(saved)).find("lost"), std::string::npos);
        }
    }
}

TEST_F(HostileNames, ANameThatLeadsOutOfTheProjectThroughALinkIsRefused) {
    if (!link(outside.path(), "linkdir") || !link(outside.file("victim.txt"), "linkfile.txt") ||
        !link(outside.file("new.txt"), "dangling.txt") || !link(fx.project("loop"), "loop")) {
        GTEST_SKIP() << "this system makes no symbolic links";
    }
    const HostileName cases[] = {
        {"print through a file link", "print,linkfile.txt\nlost\nendprint", "Output.printOutside",
         "linkfile.txt"},
        {"print through a folder link", "print,linkdir/new.txt\nlost\nendprint",
         "Output.printOutside", "linkdir/new.txt"},
        {"print through a link to no file yet", "print,dangling.txt\nlost\nendprint",
         "Output.printOutside", "dangling.txt"},
        {"print through a loop", "print,loop/x.txt\nlost\nendprint", "Output.printOutside",
         "loop/x.txt"},
        {"kill through a folder link", "kill,linkdir/victim.txt", "Output.fileOutside",
         "linkdir/victim.txt"},
        {"kill of a file link", "kill,linkfile.txt", "Output.fileOutside", "linkfile.txt"},
        {"copyfile reading through a link", "copyfile,linkfile.txt,got.txt", "Output.fileOutside",
         "linkfile.txt"},
        {"copyfile writing through a folder link", "copyfile,a.txt,linkdir/victim.txt",
         "Output.fileOutside", "linkdir/victim.txt"},
        {"copyfile writing through a file link", "copyfile,a.txt,linkfile.txt",
         "Output.fileOutside", "linkfile.txt"},
    };
    for (const HostileName& c : cases) {
        SCOPED_TRACE(c.what);
        fx.compiler->clearFailure();
        EXPECT_EQ(run(c.lines), fx.compiler->text(c.refusedKey, c.shownName));
        EXPECT_EQ(ReadFile(outside.file("victim.txt")), "keep");
        EXPECT_FALSE(fs::exists(outside.file("new.txt")));
        EXPECT_FALSE(fs::exists(fx.project("got.txt")));
    }
}

TEST_F(HostileNames, ALinkThatStaysInsideTheProjectIsFollowed) {
    fs::create_directories(fx.project("results"));
    if (!link(fx.project("results"), "latest") || !link("a.txt", "same.txt")) {
        GTEST_SKIP() << "this system makes no symbolic links";
    }
    EXPECT_EQ(run("print,latest/list.txt\nlisted\nendprint\ncopyfile,same.txt,latest/b.txt"), "");
    EXPECT_EQ(ReadFile(fx.project("results/list.txt")), "listed\r\n");
    EXPECT_EQ(ReadFile(fx.project("results/b.txt")), "a");
}

}  // namespace
}  // namespace lark

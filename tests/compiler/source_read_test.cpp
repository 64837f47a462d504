// How the compiler reads a source file: every kind of line end ends a line, a line longer
// than the limit stops the run with a message as the file is read, and a name under which
// no readable file stands says what stands there instead.

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>

#include <filesystem>

#include <gtest/gtest.h>

#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/output_stage.h"
#include "foundation/language.h"
#include "foundation/text.h"
#include "foundation/text_limit.h"
#include "support/test_support.h"

namespace lark {
namespace {

using test::CompilerFixture;
using test::ReadFile;
using test::WriteFile;
using Lines = std::vector<std::string>;

class SourceReadTest : public ::testing::Test {
  protected:
    // Compiles the entry into a fresh output: its lines, or the message it stopped with.
    Lines compile(const std::string& entry) {
        Compiler& c = *fx.compiler;
        c.clearFailure();
        c.sourceCache().distrust();
        EXPECT_TRUE(OutputStage::of(c).open(fx.project("tmpinput.txt"), OutputKind::MxInput,
                                            OutputChannel::Mode::Truncate));
        CompileFile(c, entry, fx.session.projectDir, "", "", CompileMode::Whole);
        OutputStage::of(c).close();
        return c.stopped() ? Lines{"stopped: " + c.status().runMessage}
                           : SplitLines(ReadFile(OutputStage::of(c).path()));
    }
    std::string stopped(const std::string& key, const std::string& first,
                        const std::string& second = "") {
        return "stopped: " + fx.compiler->text(key, first, second);
    }

    CompilerFixture fx;
};

TEST_F(SourceReadTest, CrAloneLfAloneAndCrLfEachEndALine) {
    WriteFile(fx.project("cr.lkf"), "crea,d1\rcrea,d2\rcrea,d3");
    EXPECT_EQ(compile("cr.lkf"), (Lines{"crea,d1", "crea,d2", "crea,d3"}));
    WriteFile(fx.project("mixed.lkf"), "a\r\nb\nc\r\rd\r");
    EXPECT_EQ(compile("mixed.lkf"), (Lines{"a", "b", "c", "d"}));  // blank lines are not written
}

TEST_F(SourceReadTest, ALineLongerThanTheLimitStopsTheRunAsTheFileIsRead) {
    const std::string path = fx.project("long.lkf");
    WriteFile(path, "crea,first\r\n" + std::string(kMaxTextBytes + 1, '\0') + "\r\ncrea,last\r\n");
    const Lines result = compile("long.lkf");
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].rfind(stopped("Compiler.sourceLineTooLong", path, "2"), 0), 0u)
        << result[0];
}

TEST_F(SourceReadTest, AFolderUnderTheNameIsNotARegularFile) {
    std::filesystem::create_directory(fx.project("folder.lkf"));
    const Lines result = compile("folder.lkf");
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].rfind(stopped("Compiler.notRegularSource", fx.project("folder.lkf")), 0),
              0u)
        << result[0];
}

// Pipes, devices and the unreadable memory file are the system's own on Linux; Windows has
// none of them under a file name.
#ifndef _WIN32
TEST_F(SourceReadTest, APipeOrADeviceUnderTheNameIsNotARegularFile) {
    ASSERT_EQ(::mkfifo(fx.project("pipe.lkf").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", fx.project("device.lkf"));
    for (const char* name : {"pipe.lkf", "device.lkf"}) {
        const Lines result = compile(name);
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].rfind(stopped("Compiler.notRegularSource", fx.project(name)), 0), 0u)
            << result[0];
    }
}

TEST_F(SourceReadTest, AFileThatCannotBeReadSaysWhy) {
    // A regular file whose reading fails: the memory of a process at its first page.
    std::filesystem::create_symlink("/proc/self/mem", fx.project("unreadable.lkf"));
    Lines result = compile(fx.project("unreadable.lkf"));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].rfind(stopped("Compiler.cannotReadBecause", fx.project("unreadable.lkf"),
                                      std::strerror(EIO)),
                              0),
              0u)
        << result[0];
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop root";
    }
    WriteFile(fx.project("closed.lkf"), "crea,a\r\n");
    ::chmod(fx.project("closed.lkf").c_str(), 0);
    result = compile("closed.lkf");
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].rfind(stopped("Compiler.cannotReadBecause", fx.project("closed.lkf"),
                                      std::strerror(EACCES)),
                              0),
              0u)
        << result[0];
}
#endif

}  // namespace
}  // namespace lark

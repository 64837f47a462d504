// Messages on a UTF-8 terminal: converted from the code page byte for byte, so that one
// byte the code page does not define spoils only itself.

#include <gtest/gtest.h>

#include "e2e/program_run.h"
#include "foundation/code_page.h"

namespace lark {
namespace {

using ConsoleTextTest = test::ProgramRunTest;

TEST_F(ConsoleTextTest, AnUndefinedByteBecomesAReplacementCharacterAndTheRestIsConverted) {
    test::WriteFile(project.file("bad.lkf"), "dele,\xE1rv\x81z\r\n");
    test::RunOptions utf8;
    utf8.env = {"LANG=C.UTF-8"};
    const test::RunResult result = run({project.file("bad.lkf")}, utf8);
    EXPECT_EQ(result.exitCode, 1);
    const std::string quoted = std::string("dele,\xC3\xA1rv") + kReplacementCharacter + "z";
    EXPECT_NE(result.err.find(quoted), std::string::npos) << result.err;
}

}  // namespace
}  // namespace lark

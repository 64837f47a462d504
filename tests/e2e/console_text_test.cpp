// Messages on a UTF-8 terminal: converted from the code page byte for byte, so that one
// byte the code page does not define spoils only itself.

#include <gtest/gtest.h>

#include "app/console_transliteration.h"
#include "e2e/program_run.h"
#include "foundation/code_page.h"
#include "foundation/ini_file.h"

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

// A terminal whose locale has no such letters (LANG unset: plain ASCII) gets the Hungarian
// messages in plain letters, never the code page's bytes.
TEST_F(ConsoleTextTest, AMessageForATerminalWithoutTheLettersIsWrittenInPlainLetters) {
    WriteIniString("Language", "lang", "Hungarian", home.file("Larkspire.ini"));
    test::RunOptions plain;
    plain.env = {"LANG=", "LC_ALL=", "LC_CTYPE="};
    const test::RunResult result = run({"-x"}, plain);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err.rfind("larkspire: Ismeretlen kapcsolo: -x.", 0), 0u) << result.err;
    for (const char c : result.err) {
        EXPECT_LT(static_cast<unsigned char>(c), 0x80) << result.err;
    }
}

TEST(TransliteratedLetter, AccentedLettersBecomeTheirPlainLetters) {
    const std::pair<char32_t, const char*> cases[] = {
        {U'\u0151', "o"},  {U'\u0150', "O"}, {U'\u00E1', "a"},  {U'\u0171', "u"},
        {U'\u00DF', "ss"}, {U'\u0142', "l"}, {U'\u201E', "\""}, {U'\u4E00', ""}};
    for (const auto& [letter, plain] : cases) {
        EXPECT_EQ(TransliteratedLetter(letter), plain) << static_cast<unsigned>(letter);
    }
    EXPECT_EQ(Utf8ForCharset("\xC5\x91r \xC3\xA1g", "ANSI_X3.4-1968"), "or ag");
    EXPECT_EQ(Utf8ForCharset("\xC5\x91r", "ISO-8859-2"), "\xF5r");  // the set has the letter
}

}  // namespace
}  // namespace lark

#include "foundation/code_page.h"

#include <gtest/gtest.h>

namespace lark {
namespace {

TEST(CodePage, Windows1250RoundTripsThroughUtf8) {
    const std::string bytes = "\xE1rv\xED\x7A\x74\xFBr\xF5";  // árvíztűrő
    const std::string utf8 = CodePageToUtf8(bytes, "WINDOWS-1250");
    EXPECT_EQ(utf8, "\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91");
    EXPECT_EQ(Utf8ToCodePage(utf8, "WINDOWS-1250"), bytes);
    EXPECT_EQ(Utf8ToCodePage("a\xE2\x98\x83z", "WINDOWS-1250"), "a?z");  // a snowman
}

// 0x81 and 0x83 have no character in Windows-1250: each becomes U+FFFD, and everything
// around them is still converted.
TEST(CodePage, AByteTheCodePageDoesNotDefineBecomesTheReplacementCharacter) {
    EXPECT_EQ(CodePageToUtf8("\xE1\x81"
                             "b\x83\x83\xF5",
                             "WINDOWS-1250"),
              std::string("\xC3\xA1") + kReplacementCharacter + "b" + kReplacementCharacter +
                  kReplacementCharacter + "\xC5\x91");
}

TEST(CodePage, AnUnknownCodePageLeavesTheTextAsItIs) {
    EXPECT_EQ(CodePageToUtf8("a\xE1", "NO-SUCH-PAGE"), "a\xE1");
}

}  // namespace
}  // namespace lark

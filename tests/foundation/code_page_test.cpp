#include "foundation/code_page.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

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

// Of every byte from 0x80 on, exactly those the code page leaves undefined are U+FFFD, on
// both systems: the Windows tables give them C1 controls (1250) or private-use characters
// (0xAA of 1253) instead.
TEST(CodePage, TheUndefinedBytesAreTheCodePagesOwn) {
    const std::pair<const char*, std::string> cases[] = {
        {"WINDOWS-1250", "\x81\x83\x88\x90\x98"},
        {"WINDOWS-1252", "\x81\x8D\x8F\x90\x9D"},
        {"WINDOWS-1253", "\x81\x88\x8A\x8C\x8D\x8E\x8F\x90\x98\x9A\x9C\x9D\x9E\x9F\xAA\xD2\xFF"},
    };
    for (const auto& [codepage, undefined] : cases) {
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const char c = static_cast<char>(byte);
            const bool replaced =
                CodePageToUtf8(std::string(1, c), codepage) == kReplacementCharacter;
            EXPECT_EQ(replaced, undefined.find(c) != std::string::npos) << codepage << " " << byte;
        }
    }
}

#ifndef _WIN32  // iconv's names and converters; Windows converts by code page number
// Every ASCII byte stays itself in the code pages built on ASCII, both ways; a page that
// is not (UTF-16) still converts its bytes.
TEST(CodePage, AsciiIsTheSameInThePagesBuiltOnIt) {
    std::string ascii;
    for (int c = 0; c < 0x80; ++c) {
        ascii += static_cast<char>(c);
    }
    for (const char* page : {"WINDOWS-1250", "windows-1252", "CP1251", "ISO-8859-2", "UTF-8"}) {
        EXPECT_EQ(CodePageToUtf8(ascii, page), ascii) << page;
        EXPECT_EQ(Utf8ToCodePage(ascii, page), ascii) << page;
    }
    EXPECT_EQ(CodePageToUtf8(std::string("a\0b\0", 4), "UTF-16LE"), "ab");
}

// The conversions are kept open between texts: a text cut inside a character, or one
// whose mark chose the byte order, leaves nothing behind for the next one.
TEST(CodePage, EachTextIsConvertedAsIfAlone) {
    EXPECT_EQ(Utf8ToCodePage("a\xC3", "WINDOWS-1250"), "a?");
    EXPECT_EQ(Utf8ToCodePage("\xC3\xA1", "WINDOWS-1250"), "\xE1");
    const std::string unmarked("\0a", 2);
    const std::string alone = CodePageToUtf8(unmarked, "UTF-16");
    EXPECT_EQ(CodePageToUtf8(std::string("\xFF\xFE"
                                         "a\0",
                                         4),
                             "UTF-16"),
              "a");
    EXPECT_EQ(CodePageToUtf8(unmarked, "UTF-16"), alone);
}
#endif

TEST(CodePage, AnUnknownCodePageLeavesTheTextAsItIs) {
    EXPECT_EQ(CodePageToUtf8("a\xE1", "NO-SUCH-PAGE"), "a\xE1");
}

}  // namespace
}  // namespace lark

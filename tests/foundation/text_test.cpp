#include "foundation/text.h"

#include <gtest/gtest.h>

namespace lark {
namespace {

TEST(Text, FoldsAsciiAndWindows1250Letters) {
    EXPECT_TRUE(EqualsNoCase("Abc", "aBC"));
    EXPECT_TRUE(EqualsNoCase("\xC1\xC9\xD5\xDB\x8A\x8E\xA3", "\xE1\xE9\xF5\xFB\x9A\x9E\xB3"));
    // These bytes differ by 0x20, as many letter pairs do, but are not letters and must not be
    // folded.
    EXPECT_FALSE(EqualsNoCase("\xD7", "\xF7"));  // multiplication and division signs
    EXPECT_FALSE(EqualsNoCase("ab", "abc"));
    EXPECT_LT(CompareNoCase("abc", "ABD"), 0);
    EXPECT_TRUE(StartsWithNoCase("HKEY_Current", "hkey_"));
    EXPECT_TRUE(EndsWithNoCase("file.LKF", ".lkf"));
}

TEST(Text, TrimsBlanksButKeepsTabs) {
    EXPECT_EQ(Trim("  a b \t "), "a b \t");
    EXPECT_EQ(TrimRight(" a  "), " a");
}

TEST(Text, ReplaceAllAndSplitLines) {
    EXPECT_EQ(ReplaceAll("a.b.c", ".", "::"), "a::b::c");
    // An empty search text changes nothing.
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(SplitLines("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
    // A line end at the very end adds no empty last line.
    EXPECT_EQ(SplitLines("a\r\n"), (std::vector<std::string>{"a"}));
}

// A message shows every control byte but the tab and the line feed as \x and two digits,
// so a quoted line cannot drive the terminal.
TEST(Text, EscapesTheControlBytesOfAMessage) {
    EXPECT_EQ(EscapeMessageControlBytes("dele,\x1b[2Jroad\tA\nat main.lkf line 2"),
              "dele,\\x1b[2Jroad\tA\nat main.lkf line 2");
    EXPECT_EQ(EscapeMessageControlBytes(std::string("a\0b\rc\x7f\x08", 7)),
              "a\\x00b\\x0dc\\x7f\\x08");
    EXPECT_EQ(EscapeMessageControlBytes("\xe1rv\xedzt\xfbr\xf5"),
              "\xe1rv\xedzt\xfbr\xf5");  // code-page letters
}

}  // namespace
}  // namespace lark

#include "foundation/text.h"

#include <gtest/gtest.h>

namespace lark {
namespace {

TEST(Text, FoldsAsciiAndWindows1250Letters) {
    EXPECT_TRUE(equalsNoCase("Abc", "aBC"));
    EXPECT_TRUE(equalsNoCase("\xC1\xC9\xD5\xDB\x8A\x8E\xA3", "\xE1\xE9\xF5\xFB\x9A\x9E\xB3"));
    EXPECT_FALSE(equalsNoCase("\xD7", "\xF7"));  // multiplication and division signs
    EXPECT_FALSE(equalsNoCase("ab", "abc"));
    EXPECT_LT(compareNoCase("abc", "ABD"), 0);
    EXPECT_TRUE(startsWithNoCase("HKEY_Current", "hkey_"));
    EXPECT_TRUE(endsWithNoCase("file.LKF", ".lkf"));
}

TEST(Text, TrimsBlanksButKeepsTabs) {
    EXPECT_EQ(trim("  a b \t "), "a b \t");
    EXPECT_EQ(trimRight(" a  "), " a");
}

TEST(Text, ReplaceAllAndSplitLines) {
    EXPECT_EQ(replaceAll("a.b.c", ".", "::"), "a::b::c");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(splitLines("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(splitLines("a\r\n"), (std::vector<std::string>{"a"}));
}

}  // namespace
}  // namespace lark

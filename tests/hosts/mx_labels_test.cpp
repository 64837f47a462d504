/*
 * Checks the label rules as plain functions, without an engine or a project. MatchesLabelPattern
 * compares a label with a pattern, SelectionPattern turns what was typed into such a pattern, and
 * two functions find unused labels for a prefix.
 */
#include "hosts/embedded_mx/mx_labels.h"

#include <gtest/gtest.h>

namespace lark::test {
namespace {

// The match covers the whole label and respects case, so typed patterns must be put in upper case
// first. # takes a digit, which is why MCA1 fails on MC#1.
TEST(MxLabels, PatternsUseTheWildcards) {
    struct Case {
        const char* label;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"MC01", "MC01", true},  {"MC01", "mc01", false},  {"MC01", "M???", true},
        {"MC01", "M??", false},  {"MC01", "*1", true},     {"MC01", "M*C01", true},
        {"MC01", "*", true},     {"MC01", "MC#1", true},   {"MCA1", "MC#1", false},
        {"MC01", "[LM]*", true}, {"NC01", "[!LM]*", true}, {"MC01", "[A-L]*", false},
        {"M[01", "M[01", true},  {"MC01", "MC01?", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchesLabelPattern(c.label, c.pattern), c.matches)
            << c.label << " " << c.pattern;
    }
}

// Blanks become ? and short patterns are padded to four characters, but not when a * already
// covers the rest.
TEST(MxLabels, SelectionPatternsArePaddedUpperCase) {
    EXPECT_EQ(SelectionPattern("m"), "M???");
    EXPECT_EQ(SelectionPattern("m  1"), "M??1");
    EXPECT_EQ(SelectionPattern("m*"), "M*");
    // A bracket list stands for one character of the label, so it is padded by that count.
    EXPECT_EQ(SelectionPattern("[ab]1"), "[AB]1??");
    EXPECT_EQ(SelectionPattern("[!a-c]b01"), "[!A-C]B01");
    EXPECT_EQ(SelectionPattern("[ab"), "[AB?");  // an unclosed bracket is itself a character
}

TEST(MxLabels, CountingRunsThroughDigitsThenLetters) {
    EXPECT_EQ(FirstFreeLabel("M", {"M000", "M001", "M003"}), "M002");
    EXPECT_EQ(FirstFreeLabel("MC0", {"MC00", "MC01", "MC02", "MC03", "MC04", "MC05", "MC06", "MC07",
                                     "MC08", "MC09"}),
              "MC0A");
    // Labels with another prefix are ignored, so B999 does not count.
    EXPECT_EQ(NextLabelAfterHighest("A", {"A009", "B999"}), "A00A");
    EXPECT_EQ(NextLabelAfterHighest("A", {"AZZZ", "A000"}), "A001");  // wraps to a free one
    std::vector<std::string> all;
    // A prefix of three characters leaves one position, and this takes every value it can have.
    for (char c : kMxLabelDigits) {
        all.push_back(std::string("AB0") + c);
    }
    EXPECT_EQ(FirstFreeLabel("AB0", all), std::nullopt);
    EXPECT_EQ(NextLabelAfterHighest("AB0", all), std::nullopt);
}

}  // namespace
}  // namespace lark::test

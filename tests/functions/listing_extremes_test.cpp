// Reading the level extremes out of a GENIO listing, and the four-character each pattern.

#include <gtest/gtest.h>

#include "foundation/label_pattern.h"
#include "functions/minmax_query.h"

namespace lark {
namespace {

// The level is inserted as it stands, so callers pad it to the twelve characters of its column; a
// shorter text would shift the columns after it.
std::string Point(const char* level) {
    return std::string("    1000.000    2000.000") + level + "      10.000";
}

// Zero coordinates end a string in the listing.
const std::string kEnd = "       0.000       0.000       0.000";

TEST(LevelExtremes, TheLastStringOfTheListingWins) {
    const std::vector<std::string> listing{"GENIO listing of model DES",
                                           "080,AAAA",
                                           Point("       1.000"),
                                           Point("       9.000"),
                                           kEnd,
                                           "080,BBBB",
                                           Point("       4.000"),
                                           Point("       2.000"),
                                           Point("       6.000"),
                                           kEnd,
                                           "999"};
    // The numbers are positions within the string, counted from 1, and not levels. BBBB has the
    // levels 4, 2 and 6, so its lowest is point 2 and its highest point 3; AAAA would have given 1
    // and 2.
    EXPECT_EQ(LevelExtremesText(FindLevelExtremes(listing)), "Pmin:     2,Pmax:     3");
}

// Positions start at 1, so 0 can stand for no result. Both -999 and -998 count as no level.
TEST(LevelExtremes, NoStringOrNoLevelGivesZero) {
    EXPECT_EQ(LevelExtremesText(FindLevelExtremes({"GENIO listing of model DES", "999"})),
              "Pmin:     0,Pmax:     0");
    EXPECT_EQ(LevelExtremesText(FindLevelExtremes({"080,AAAA", kEnd})), "Pmin:     0,Pmax:     0");
    EXPECT_EQ(LevelExtremesText(FindLevelExtremes(
                  {"080,AAAA", Point("    -999.000"), Point("    -998.000"), kEnd})),
              "Pmin:     0,Pmax:     0");
}

// Near 100000 neighbouring floats are about 0.008 apart, so .001 and .002 fall on the same one.
TEST(LevelExtremes, LevelsCompareInSinglePrecision) {
    // Equal as floats, so the earlier point keeps both extremes.
    EXPECT_EQ(LevelExtremesText(FindLevelExtremes(
                  {"080,AAAA", Point("  100000.001"), Point("  100000.002"), kEnd})),
              "Pmin:     1,Pmax:     1");
}

TEST(FourCharacterPattern, CutsAndPadsByLabelCharacters) {
    struct Case {
        const char* text;
        const char* pattern;
    };
    for (const Case& c :
         {Case{"m", "M???"}, Case{"", "????"}, Case{"M 1", "M?1?"}, Case{"ABCDEF", "ABCD"},
          Case{"[AB]1", "[AB]1??"}, Case{"[ab]1234", "[AB]123"}, Case{"[!a-c]b01x", "[!A-C]B01"},
          Case{"[ab", "[AB?"}, Case{"m*", "M*"}, Case{"*01", "*01"}, Case{"a*b c", "A*B?C"}}) {
        EXPECT_EQ(FourCharacterPattern(c.text), c.pattern) << c.text;
    }
    EXPECT_TRUE(MatchesLabelPattern("A1X9", FourCharacterPattern("[AB]1")));
    EXPECT_FALSE(MatchesLabelPattern("C1X9", FourCharacterPattern("[AB]1")));
}

}  // namespace
}  // namespace lark

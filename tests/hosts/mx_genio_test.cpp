#include <gmock/gmock.h>

#include "hosts/engine_fixture.h"

namespace lark::test {
namespace {

using ::testing::HasSubstr;

class GenioTest : public EngineTest {
  protected:
    // Model "road": GC01 (a text on its first point) and MC01 with partner GC01 and a
    // discontinuity after its first point.
    void storeRoad() {
        // The labels are entered in lower case and stored in upper case. The D stands one blank
        // after the last text column and marks the discontinuity. The last point has numbers
        // without three decimals, so that the listing has to format them itself: 100.2506 becomes
        // 100.251.
        runOk({"crea,road", "geni,road", "001,FORMAT (4F12.3,A4)", "080,gc01",
               "    1000.000    2000.000     100.000       0.000GC01",
               "    1010.000    2000.000     100.500      10.000", kTerminator, "080,MC01,gc01",
               "    1000.000    2000.000     100.000       0.000     D",
               "   -1010.000        2000    100.2506          10", kTerminator, "999"});
    }
};

TEST_F(GenioTest, ListingLayoutIsFixedColumnsByteForByte) {
    storeRoad();
    // 019 with 4=1 adds the strings that match, 4=-1 closes the selection, and 081 without a label
    // lists what was selected. The final over line without a name ends the redirection.
    runOk({"over,listing.txt,genio", "geni,road", "001,FORMAT (4F12.3,A4)", "019,*01,4=1",
           "019,4=-1", "081", "999", "over,,genio"});
    // Blank texts are padded to the full column width, a row of zeros ends each string and 999
    // ends the block, which is what lets the file be read in again.
    EXPECT_EQ(ReadFile(project("listing.txt")),
              "GENIO listing of model road\r\n"
              "080,GC01\r\n"
              "    1000.000    2000.000     100.000       0.000GC01\r\n"
              "    1010.000    2000.000     100.500      10.000    \r\n"
              "       0.000       0.000       0.000       0.000    \r\n"
              "080,MC01,GC01\r\n"
              "    1000.000    2000.000     100.000       0.000     D\r\n"
              "   -1010.000    2000.000     100.251      10.000    \r\n"
              "       0.000       0.000       0.000       0.000    \r\n"
              "999\r\n");
}

TEST_F(GenioTest, DefaultFormatWritesEightNumbersAndFourTexts) {
    storeRoad();
    // Without a 001 line the format is 8f12.3,4a4, and without an over line the listing goes to
    // genio.lis. Values the points never had are written as 0.000 and blanks.
    runOk({"geni,road", "081,GC01", "999"});
    const auto lines = SplitLines(ReadFile(project("genio.lis")));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], PointLine(1000, 2000, 100, 0) + PointLine(0, 0, 0, 0) + "GC01" +
                            std::string(12, ' '));
    EXPECT_EQ(lines[4], PointLine(0, 0, 0, 0) + PointLine(0, 0, 0, 0) + std::string(16, ' '));
}

TEST_F(GenioTest, ListingReadBackAsInputGivesTheSameStrings) {
    std::vector<std::string> input = {"crea,source", "geni,source", "080,ab01,xy99"};
    for (int i = 0; i < 50; ++i) {
        const bool marked = i % 7 == 3;
        input.push_back(PointLine(654321.125 + i, -4321.5 * i, 99.999 - i, 2.5 * i) +
                        PointLine(i, -i, 0.001 * i, 1e7 + i) + "T" + std::to_string(i % 10) + "  " +
                        (marked ? "\xC1rok" : "    ") + std::string(8, ' ') + (marked ? " D" : ""));
    }
    input.insert(input.end(),
                 {kTerminator, "080,ab02", PointLine(1, 2, 3, 4), kTerminator, "999",
                  "over,copy.lis,genio", "geni,source", "019,ab*,4=1", "019,4=-1", "081", "999"});
    runOk(input);
    runText("crea,copy\r\ngeni,copy\r\n" + ReadFile(project("copy.lis")));
    ASSERT_EQ(mx->lastInputFailure(), std::nullopt) << failureText();
    for (const char* label : {"AB01", "AB02"}) {
        const auto original = string("source", label);
        const auto copy = string("copy", label);
        ASSERT_TRUE(original && copy) << label;
        EXPECT_EQ(copy->partner, original->partner);
        EXPECT_EQ(copy->points, original->points) << label;
    }
    EXPECT_EQ(string("copy", "AB01")->points[3].texts[1], "\xC1rok");
    EXPECT_TRUE(string("copy", "AB01")->points[3].discontinuous);
}

TEST_F(GenioTest, RequestsOfTheListingReadersPutTheirValuesInTheirColumns) {
    runOk({"crea,xs", "geni,xs", "001,FORMAT (4F12.3,A4)", "080,X100",
           "    1000.000    2000.000     101.500      -3.500E001",
           "    1003.000    2000.000     101.400       0.000CL01", kTerminator, "999"});
    // The section request of the trim command: offset in 37 to 48, crossed label in 49 to 52.
    runOk({"over,tmptrimsect.txt,genio", "geni,xs", "001,FORMAT (4F12.3,A4)",
           "003,ordr,4=1,1,2,3,4,5", "019,X100,4=1", "019,4=-1", "081", "999", "over,,genio"});
    const auto section = SplitLines(ReadFile(project("tmptrimsect.txt")));
    ASSERT_EQ(section.size(), 6u);
    EXPECT_EQ(section[2][8], '.');
    EXPECT_EQ(section[2][20], '.');
    EXPECT_EQ(section[2].substr(36, 12), "      -3.500");
    EXPECT_EQ(section[2].substr(48, 4), "E001");
    EXPECT_EQ(section[4].substr(0, 24), kTerminator);
    // The level query's request: the level in 25 to 36.
    runOk({"over," + mx->projectFolder() + "/tmpminmax.txt,genio", "geni,xs",
           "001format(8f12.3,4a4)", "081,x100", "999", "over,,genio"});
    EXPECT_EQ(SplitLines(ReadFile(project("tmpminmax.txt")))[3].substr(24, 12), "     101.400");
}

TEST_F(GenioTest, StoringAStringReplacesOneOfTheSameLabel) {
    storeRoad();
    runOk({"geni,road", "080,GC01", PointLine(1, 2, 3, 4), kTerminator, "999"});
    // The new string has a single point, so none of the old ones may remain.
    EXPECT_EQ(xs("road", "GC01"), std::vector<double>{1});
    EXPECT_EQ(mx->store().strings(mx->store().findModel("road")->id).front().label, "GC01");
}

// A terminator line is optional where something else ends the string: the next 080 closes AAAA,
// and the 999 closes BBBB. Input that simply stops is different, and such a string is not stored.
TEST_F(GenioTest, NextHeaderOrEndOfBlockEndsThePointsOfAString) {
    runOk({"crea,m", "geni,m", "080,AAAA", PointLine(1, 1, 1, 0), "080,BBBB", PointLine(2, 2, 2, 0),
           PointLine(3, 3, 3, 1), "999"});
    EXPECT_EQ(xs("m", "AAAA"), std::vector<double>{1});
    EXPECT_EQ(xs("m", "BBBB"), (std::vector<double>{2, 3}));
}

TEST_F(GenioTest, PointLineOutsideAStringStopsTheRunButANoteDoesNot) {
    // A point at 0,0 reads as the end of its string: the points after it must not be lost
    // as if they were notes.
    ASSERT_NE(run({"crea,m", "geni,m", "080,LOCA", PointLine(0, 0, 5, 0), PointLine(10, 0, 6, 10),
                   kTerminator, "999"}),
              0);
    EXPECT_EQ(mx->lastInputFailure()->lineNumber, 5);
    EXPECT_EQ(reason(),
              "a point line outside a string: a line before it at 0,0 may have ended the string");
    runOk({"geni,m", "   1 note, and 2 more", "080,NOTE", PointLine(1, 2, 3, 4), kTerminator,
           "   12 apples", "999"});
    EXPECT_EQ(xs("m", "NOTE"), std::vector<double>{1});
}

TEST_F(GenioTest, OrderLineChoosesTheDimensionsOfTheColumns) {
    storeRoad();
    runOk({"over,order.txt,genio", "geni,road", "001format(2f12.3,1a4)", "003,ordr,4=1,4,3",
           "081,GC01", "999"});
    // Dimension 4 is the chainage and 3 the level, so the first point gives 0.000 and then
    // 100.000. The text is not part of the order and follows the numbers.
    EXPECT_EQ(SplitLines(ReadFile(project("order.txt")))[2], "       0.000     100.000GC01");
}

// A pattern shorter than a label is filled up, so m finds every label in M and [mn]0 finds M001
// and N001 but not MA12. With N* and *1 the listing follows the order of selection, not of
// storage, and N001 is listed once although both match it. A pattern with wildcards may match
// nothing, and the listing then has no strings.
TEST_F(GenioTest, SelectionPatternsUseTheLabelWildcards) {
    runOk({"crea,m", "geni,m", "080,M001", PointLine(1, 1, 0, 0), kTerminator, "080,MA12",
           PointLine(2, 2, 0, 0), kTerminator, "080,N001", PointLine(3, 3, 0, 0), kTerminator,
           "999"});
    struct Case {
        std::vector<std::string> patterns;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {{"m"}, {"M001", "MA12"}},     {{"?001"}, {"M001", "N001"}},     {{"M#*"}, {"M001"}},
        {{"[!M]*"}, {"N001"}},         {{"N*", "*1"}, {"N001", "M001"}}, {{"Z*"}, {}},
        {{"[mn]0"}, {"M001", "N001"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> input = {"over,select.txt,genio", "geni,m"};
        for (const std::string& pattern : c.patterns) {
            input.push_back("019," + pattern + ",4=1");
        }
        input.insert(input.end(), {"019,4=-1", "081", "999"});
        runOk(input);
        std::vector<std::string> listed;
        for (const std::string& line : SplitLines(ReadFile(project("select.txt")))) {
            // The labels are taken from the 080 header lines, where they stand in columns 5 to 8.
            if (line.rfind("080,", 0) == 0) {
                listed.push_back(line.substr(4, 4));
            }
        }
        EXPECT_EQ(listed, c.listed) << c.patterns.front();
    }
}

TEST_F(GenioTest, ListingsGoWhereOverSendsThem) {
    storeRoad();
    TempDir elsewhere;
    // One over line holds for every geni block after it until the next over, so the first two
    // blocks share the absolute path and the third returns to genio.lis.
    runOk({"over," + elsewhere.file("abs.txt") + ",genio", "geni,road", "081,GC01", "999",
           "geni,road", "081,MC01", "999", "over,,genio", "geni,road", "081,MC01", "999"});
    const std::string absolute = ReadFile(elsewhere.file("abs.txt"));
    EXPECT_THAT(absolute, HasSubstr("080,GC01\r\n"));
    // The second block appends its own listing.
    EXPECT_THAT(absolute, HasSubstr("999\r\nGENIO listing of model road\r\n080,MC01,GC01"));
    EXPECT_EQ(ReadFile(project("genio.lis")).find("080,GC01"), std::string::npos);
    EXPECT_THAT(ReadFile(project("genio.lis")), HasSubstr("080,MC01,GC01"));
    // A new run replaces the listing it writes first.
    runOk({"geni,road", "081,GC01", "999"});
    EXPECT_EQ(ReadFile(project("genio.lis")).find("080,MC01"), std::string::npos);
}

TEST_F(GenioTest, LinesThatCannotBeCarriedOutStopTheRunWithTheirReason) {
    storeRoad();
    struct Case {
        std::vector<std::string> lines;  // after "geni,road"; the last one fails
        std::string reason;
    };
    const Case cases[] = {
        {{"081,ZZ99"}, "string ZZ99 does not exist in model \"road\""},
        {{"019,zz99,4=1"}, "string ZZ99 does not exist in model \"road\""},
        {{"081"}, "081 has nothing to list: select strings with 019 first"},
        {{"019,GC01"}, "the selection mode (1 add, -1 close) (field 4) is missing"},
        {{"019,GC01,4=2"}, "the selection mode (field 4) is 1 to add or -1 to close"},
        {{"080,AB"}, "the string label (field 1) \"AB\" is not a label of four characters"},
        {{"080,AB01", "    1000.000    2000.0x0"},
         "point 1 of string AB01: column 2 \"2000.0x0\" is not a number"},
        {{"001format(2f12.3)", "080,AB01", "    1000.000    2000.000 xyz"},
         "point 1 of string AB01: \"xyz\" after the columns of the format (2f12.3)"},
        {{"001format(8f10.2)"}, "the format group \"8f10.2\" is not Nf12.3 or Ma4"},
        {{"001format(a4,8f12.3)"}, "the format must begin with two numeric columns"},
        {{"001 8f12.3"}, "the format line has no \"format\""},
        {{"003,ordr,4=1,21"}, "there is no dimension 21 (1 to 20)"},
        {{"003,ordr,4=1,2,2"}, "dimension 2 is listed twice"},
        {{"003,ordr,4=1,x"}, "a dimension (field 5) \"x\" is not a number"},
        {{"003,sort,4=1"}, "003 knows only ordr, not \"sort\""},
        {{"082"}, "geni has no option \"082\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> input = {"geni,road"};
        input.insert(input.end(), c.lines.begin(), c.lines.end());
        input.insert(input.end(), {kTerminator, "999", "crea,after"});
        EXPECT_NE(run(input), 0) << c.lines.back();
        ASSERT_TRUE(mx->lastInputFailure());
        EXPECT_EQ(mx->lastInputFailure()->lineNumber, static_cast<int>(c.lines.size()) + 1);
        EXPECT_EQ(reason(), c.reason) << c.lines.back();
        EXPECT_FALSE(mx->modelExists("after"));
    }
}

TEST_F(GenioTest, ModelOverAndOpenBlockFailures) {
    storeRoad();
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"geni,nowhere", "081,GC01"}, "model \"nowhere\" does not exist"},
        {{"geni,nowhere", "019,*,4=1"}, "model \"nowhere\" does not exist"},
        {{"geni"}, "geni needs a model name"},
        {{"over,x.txt,dtm"}, "over knows only genio listings, not \"dtm\""},
        {{"over,x.txt"}, "over needs the kind of listing (genio) in field 2"},
        {{"geni,road", "080,AB01", PointLine(1, 2, 3, 4)},
         "the points of string AB01 have no terminator line"},
        {{"geni,road", "019,*,4=1"}, "the geni block is not closed by 999"},
    };
    for (const auto& [lines, expected] : cases) {
        EXPECT_NE(run(lines), 0);
        EXPECT_EQ(reason(), expected);
    }
    EXPECT_FALSE(string("road", "AB01"));  // a string without its terminator is not stored
    EXPECT_FALSE(mx->modelExists("nowhere"));
}

TEST_F(GenioTest, FirstStringStoredInAMissingModelCreatesIt) {
    storeRoad();
    runOk({"over,road.lis,genio", "geni,road", "081,GC01", "999"});
    runText("geni,copy\r\n" + ReadFile(project("road.lis")));
    ASSERT_EQ(mx->lastInputFailure(), std::nullopt) << failureText();
    EXPECT_EQ(string("copy", "GC01")->points, string("road", "GC01")->points);
}

TEST_F(GenioTest, ValuesThatTheListingCannotHoldStopTheListing) {
    // Stored with the level and chainage first, so that the point at 0,0 reads in.
    runOk({"crea,m", "geni,m", "080,WIDE", "123456789.5     100.000", kTerminator,
           "003,ordr,4=1,3,4", "080,ZERO", PointLine(5, 0, 1, 1), PointLine(5, 1, 0, 0),
           kTerminator, "999"});
    // f12.3 leaves eight characters before the decimal point. 123456789.500 needs 13 in all, and
    // the listing stops rather than cut the value or shift the columns after it.
    EXPECT_NE(run({"geni,m", "081,WIDE", "999"}), 0);
    EXPECT_EQ(reason(), "point 1 of string WIDE: the value 123456789.5 does not fit in f12.3");
    // With the order 3,4 the first two columns hold level and chainage, 5 and 1 here, so the line
    // is not taken for a terminator and x and y come from the next two, both 0. In the normal
    // order the same point would be written as the end of its string, and the points after it
    // would be lost on reading back.
    EXPECT_NE(run({"geni,m", "081,ZERO", "999"}), 0);
    EXPECT_EQ(reason(),
              "point 2 of string ZERO lies at 0,0, which a listing cannot tell from the end of "
              "the string");
}

}  // namespace
}  // namespace lark::test

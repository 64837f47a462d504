/*
 * Checks how a listing is rewritten when the four characters of its labels change places. The
 * tests follow the steps in turn: an order such as 2341 is parsed, applied to one label, then to a
 * header line, and at last to a whole listing, which also loses its title and notes and yields the
 * list of new labels.
 */
#include "commands/label_move_listing.h"

#include <gtest/gtest.h>

namespace lark {
namespace {

// Takes the parsed order without a check, so it is only for valid texts.
LabelOrder Order(const char* text) {
    return *ParseLabelOrder(text);
}

TEST(LabelOrder, EachDigitOneToFourOnce) {
    // Each digit becomes an index from 0, so 2341 gives 1, 2, 3, 0. Blanks around the order are
    // ignored, but one inside makes it invalid.
    EXPECT_EQ(ParseLabelOrder("2341"), (LabelOrder{1, 2, 3, 0}));
    EXPECT_EQ(ParseLabelOrder(" 1234 "), (LabelOrder{0, 1, 2, 3}));
    for (const char* wrong : {"1123", "123", "12345", "1250", "abcd", "", "12 3"}) {
        EXPECT_FALSE(ParseLabelOrder(wrong)) << wrong;
    }
}

TEST(LabelOrder, PermutesTheCharacters) {
    // Each place takes the character its digit names: B, C, D, then A.
    EXPECT_EQ(PermuteLabel("ABCD", Order("2341")), "BCDA");
    EXPECT_EQ(PermuteLabel("MC01", Order("1234")), "MC01");
    EXPECT_EQ(PermuteLabel("MC01", Order("4321")), "10CM");
    // A label that is not four characters long comes back unchanged.
    EXPECT_EQ(PermuteLabel("ABC", Order("4321")), "ABC");
}

TEST(LabelMoveListing, HeadersArePermutedWithTheirPartnerUnderTheRule) {
    struct Case {
        const char* line;
        const char* order;
        const char* expected;
    };
    // The second label follows the first only if their last three characters agree and the first
    // begins with G or M in either case.
    const Case cases[] = {
        {"080,MC01,GC01", "4321", "080,10CM,10CG"},
        {"080,GC01,MC01", "4321", "080,10CG,10CM"},
        {"080,mc01,gc01", "4321", "080,10cm,10cg"},
        {"080,MC01,GC02", "4321", "080,10CM,GC02"},  // the last three differ
        {"080,E001,G001", "4321", "080,100E,G001"},  // the label begins with neither G nor M
        {"080,GC01", "2341", "080,C01G"},
        {"080,MC01,GC01", "1234", "080,MC01,GC01"},
        {"   1000.000", "4321", "   1000.000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PermuteHeaderLine(c.line, Order(c.order)), c.expected) << c.line;
    }
}

TEST(LabelMoveListing, NotesAreBlankLedLinesWithoutNumbers) {
    EXPECT_TRUE(IsListingNoteLine("   a note"));
    EXPECT_TRUE(IsListingNoteLine("   "));
    EXPECT_FALSE(IsListingNoteLine("    1000.000     500.000     110.000       0.000"));
    EXPECT_FALSE(IsListingNoteLine("       0.000       0.000       0.000       0.000"));
    // Two leading blanks are not enough; the notes above have three.
    EXPECT_FALSE(IsListingNoteLine("  a line with two blanks"));
    EXPECT_FALSE(IsListingNoteLine("080,GC01"));
}

TEST(LabelMoveListing, KeepsPointsAndTerminatorsAndDropsTitleNotesAndGenioLines) {
    const std::vector<std::string> listing = {
        "GENIO listing of model road",
        "080,GC01",
        "    1000.000     500.000     110.000       0.000",
        "       0.000       0.000       0.000       0.000",
        "   a note of the listing",
        "genio again",
        "080,MC01,GC01",
        "  100000.000     500.000     110.000       0.000",
        "       0.000       0.000       0.000       0.000",
        "999",
    };
    const LabelMoveLines moved = RewriteLabelMoveListing(listing, Order("4321"));
    EXPECT_EQ(moved.lines, (std::vector<std::string>{
                               "080,10CG",
                               "    1000.000     500.000     110.000       0.000",
                               "       0.000       0.000       0.000       0.000",
                               "080,10CM,10CG",
                               "  100000.000     500.000     110.000       0.000",
                               "       0.000       0.000       0.000       0.000",
                               "999",
                           }));
    // Only the first label of each header is listed, so the partner 10CG of the second header does
    // not count as a repeat.
    EXPECT_EQ(moved.newLabels, (std::vector<std::string>{"10CG", "10CM"}));
}

TEST(LabelMoveListing, RepeatedLabel) {
    // Gives the label that occurs twice, or an empty text when there is none.
    EXPECT_EQ(RepeatedLabel({"AB01", "AB02", "AB01"}), "AB01");
    EXPECT_EQ(RepeatedLabel({"AB01", "AB02"}), "");
}

}  // namespace
}  // namespace lark

/*
 * Turns a superelevation listing into drawing lines for the left and the right side, checked on a
 * fixture listing and on a two-point one built in place. Each call starts from a given label
 * number and reports the next free one.
 */
#include "commands/superelevation_diagram.h"

#include <gtest/gtest.h>

#include "foundation/file_lines.h"

namespace lark {
namespace {

std::vector<std::string> Fixture() {
    return *ReadFileLines(std::string(LARKSPIRE_FIXTURE_DIR) + "/commands/tmplongsuperL.txt");
}

TEST(SuperelevationDiagram, DrawsTheJoinedRecordsAndBreaksAtOtherCounts) {
    const DiagramScale scale{0, 10, 50, 20, 1};
    const DiagramLines diagram = SuperelevationDiagram(Fixture(), true, scale, 4);
    // Left: the level difference is turned round, so a fall of 0.1 is +0.1.
    EXPECT_EQ(diagram.lines, (std::vector<std::string>{
                                 "882,3=S004,5=10.0000,30.0000,,110.0000,30.0000",
                                 "882,3=S004,5=110.0000,30.0000,,210.0000,6.0000",
                                 "882,3=S005,5=310.0000,6.0000,,410.0000,6.0000",
                             }));
    // Numbering starts at 4. The first two lines join at x 110 and share S004; the gap from 210 to
    // 310 starts S005, so 6 is next.
    EXPECT_EQ(diagram.nextLabel, 6);
    ASSERT_TRUE(diagram.levelDifference && diagram.crossfall);
    EXPECT_NEAR(*diagram.levelDifference, 0.1, 1e-9);
    EXPECT_NEAR(*diagram.crossfall, 0.1 / 3.5, 1e-9);
    EXPECT_FALSE(diagram.labelsRunOut);
}

TEST(SuperelevationDiagram, TheRightSideAndItsLimits) {
    const DiagramScale scale{0, 0, 100, 0, 100};
    // The right side keeps the sign of the difference, so the same fall stays -0.1.
    DiagramLines diagram = SuperelevationDiagram(Fixture(), false, scale, 0);
    EXPECT_NEAR(*diagram.levelDifference, -0.1, 1e-9);
    EXPECT_EQ(diagram.lines.front(), "882,3=S000,5=0.0000,-0.1000,,50.0000,-0.1000");
    // Equal offsets give no crossfall rather than a division by zero.
    const std::vector<std::string> listing = {
        "", "", "     0.000       2", std::string(10, ' ') + "   1.000 100.000   1.000 100.500"};
    // The levels 100.000 and 100.500 differ by 0.5, but both offsets are 1.000.
    diagram = SuperelevationDiagram(listing, false, scale, 0);
    EXPECT_NEAR(*diagram.levelDifference, 0.5, 1e-9);
    EXPECT_FALSE(diagram.crossfall);
    // Labels stop at S999.
    EXPECT_TRUE(SuperelevationDiagram(Fixture(), true, scale, 999).labelsRunOut);
}

}  // namespace
}  // namespace lark

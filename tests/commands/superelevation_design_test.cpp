/*
 * Checks the rollover arithmetic and the engine input of the superelevation design as plain values
 * and text, without an engine. The rollover functions derive the crossfall of an outer strip from
 * the strip beside it and split a segment where the rule changes. SuperelevationLines applies this
 * from the lane outwards and writes master points and design lines, and the report lists the same
 * design and table as text. Where strings are missing, each side goes through
 * CascadeMissingStrings before its lines are made. Crossfalls are fractions, negative for a fall
 * away from the master.
 */
#include "commands/superelevation_design.h"

#include <gtest/gtest.h>

#include "commands/superelevation_rollover.h"

namespace lark {
namespace {

// With threshold e = -0.025 and rollover r = 0.04, a crossfall up to e is followed and one up to e
// + r = 0.015 gives the constant e. Above that the result is x - r, so 0.05 gives 0.01. The parts
// meet at both limits without a jump.
TEST(SuperelevationRollover, TheRule) {
    EXPECT_DOUBLE_EQ(RolloverCrossfall(-0.05, -0.025, 0.04), -0.05);
    EXPECT_DOUBLE_EQ(RolloverCrossfall(-0.025, -0.025, 0.04), -0.025);
    EXPECT_DOUBLE_EQ(RolloverCrossfall(0.015, -0.025, 0.04), -0.025);
    EXPECT_DOUBLE_EQ(RolloverCrossfall(0.05, -0.025, 0.04), 0.01);
}

// The crossfall rises by 0.001 for each unit of chainage, so it passes -0.025 at 25 and 0.015 at
// 65.
TEST(SuperelevationRollover, ASegmentThroughBothLimitsGivesThreePieces) {
    const auto pieces = RolloverPieces({0, -0.05}, {100, 0.05}, -0.025, 0.04);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_NEAR(pieces[0].start.crossfall, -0.05, 1e-12);  // follows
    EXPECT_NEAR(pieces[0].end.chainage, 25, 1e-9);
    EXPECT_NEAR(pieces[0].end.crossfall, -0.025, 1e-12);
    EXPECT_NEAR(pieces[1].end.chainage, 65, 1e-9);  // constant e
    EXPECT_NEAR(pieces[1].start.crossfall, -0.025, 1e-12);
    EXPECT_NEAR(pieces[1].end.crossfall, -0.025, 1e-12);
    EXPECT_NEAR(pieces[2].end.chainage, 100, 1e-9);  // x - r
    EXPECT_NEAR(pieces[2].end.crossfall, 0.01, 1e-12);
    // Backwards along the chainage, and within one part of the rule.
    EXPECT_EQ(RolloverPieces({100, 0.05}, {0, -0.05}, -0.025, 0.04).size(), 3u);
    // The first of these stays below e and needs no cut, and the second passes only e. The last
    // has no slope, so there is no crossing to calculate.
    EXPECT_EQ(RolloverPieces({0, -0.05}, {100, -0.03}, -0.025, 0.04).size(), 1u);
    EXPECT_EQ(RolloverPieces({0, -0.03}, {100, 0}, -0.025, 0.04).size(), 2u);
    EXPECT_EQ(RolloverPieces({0, 0.02}, {100, 0.02}, -0.025, 0.04).size(), 1u);
}

// The strings of a side are listed from the inside out: reference, lane, pavement, emergency lane,
// shoulder. They are filled by position, so their order must match the fields of the struct.
SuperDesign Design(bool emergencyLane) {
    SuperDesign design;
    design.model = "road";
    design.master = "MC01";
    design.left = {"GC01", "E1L", "P1L", "S1L", "H1L"};
    design.right = {"GC01", "E1R", "P1R", "S1R", "H1R"};
    design.emergencyLane = emergencyLane;
    design.emergencyThreshold = -0.025;
    design.emergencyRollover = 0.08;
    design.shoulderThreshold = -0.06;
    design.shoulderRollover = 0.08;
    return design;
}

TEST(SuperelevationDesign, ACrownedRoadDesignsEveryStringWithoutMasterPoints) {
    const std::vector<SuperRecord> table = {{0, -0.025f, -0.025f, '^'},
                                            {200, -0.025f, -0.025f, '^'}};
    const auto lines = SuperelevationLines(Design(true), table);
    const std::vector<std::string> expected = {
        "edit,road",
        "999",
        "",
        "desi,road",
        "131,MC01,GC01,E1L,,0.0000,,-0.0250,200.0000,,-0.0250",
        "",
        "131,MC01,GC01,E1R,,0.0000,,-0.0250,200.0000,,-0.0250",
        "",
        "131,MC01,GC01,P1L,,0.0000,,-0.0250,200.0000,,-0.0250",
        "",
        "131,MC01,GC01,P1R,,0.0000,,-0.0250,200.0000,,-0.0250",
        "",
        "",
        "131,MC01,P1L,S1L,,0.0000,,-0.0250,200.0000,,-0.0250",
        "",
        "131,MC01,S1L,H1L,,0.0000,,-0.0600,200.0000,,-0.0600",
        "",
        "131,MC01,P1R,S1R,,0.0000,,-0.0250,200.0000,,-0.0250",
        "",
        "131,MC01,S1R,H1R,,0.0000,,-0.0600,200.0000,,-0.0600",
        "999",
    };
    EXPECT_EQ(lines, expected);
}

TEST(SuperelevationDesign, InnerRecordsBecomeMasterPoints) {
    const std::vector<SuperRecord> table = {{100, -0.025f, -0.025f, '^'},
                                            {138.46153846, -0.025f, 0.025f, '/'},
                                            {150, -0.04f, 0.04f, '/'}};
    const auto lines = SuperelevationLines(Design(true), table);
    EXPECT_EQ(lines[1], "026,3=MC01,5=138.4615");
    EXPECT_EQ(lines[2], "999");
}

// The shoulder is hung on the pavement string P1 directly, with its own threshold -0.06 and
// rollover 0.08. At the high end this gives 0.05 - 0.08 = -0.03.
TEST(SuperelevationDesign, WithoutAnEmergencyLaneTheShoulderFollowsThePavement) {
    SuperDesign design = Design(false);
    design.left.emergency = "-";  // as the template's default has it
    design.right.emergency = "-";
    CascadeMissingStrings(design.left, design.emergencyLane);
    CascadeMissingStrings(design.right, design.emergencyLane);
    EXPECT_EQ(design.left.shoulder, "H1L");
    const std::vector<SuperRecord> table = {{0, -0.05f, 0.05f, ' '}, {100, 0.05f, -0.05f, ' '}};
    const auto lines = SuperelevationLines(design, table);
    // The first twelve lines hold the edit block and the lanes and pavements of both sides; the
    // outer strings start after them.
    std::vector<std::string> outer(lines.begin() + 12, lines.end());
    // Left: the lane rises through e + r = 0.02 at 70; right: it falls through it at 30.
    EXPECT_EQ(outer, (std::vector<std::string>{
                         "",
                         "",
                         "131,MC01,P1L,H1L,,0.0000,,-0.0600,70.0000,,-0.0600",
                         "131,MC01,P1L,H1L,,70.0000,,-0.0600,100.0000,,-0.0300",
                         "",
                         "",
                         "131,MC01,P1R,H1R,,0.0000,,-0.0300,30.0000,,-0.0600",
                         "131,MC01,P1R,H1R,,30.0000,,-0.0600,100.0000,,-0.0600",
                         "999",
                     }));
}

// The emergency lane changes at 25 and 65, and the shoulder must take over these pieces. Worked
// out from the pavement instead, it would change at 35, where the crossfall passes -0.025 + 0.01 =
// -0.015.
TEST(SuperelevationDesign, TheShoulderFollowsTheEmergencyLaneAsWritten) {
    const std::vector<SuperRecord> table = {{0, -0.05f, -0.05f, ' '}, {100, 0.05f, 0.05f, ' '}};
    SuperDesign design = Design(true);
    design.emergencyRollover = 0.04;
    design.shoulderThreshold = -0.025;
    design.shoulderRollover = 0.01;
    const auto lines = SuperelevationLines(design, table);
    std::vector<std::string> left(lines.begin() + 12, lines.begin() + 19);
    EXPECT_EQ(left, (std::vector<std::string>{
                        "",
                        "131,MC01,P1L,S1L,,0.0000,,-0.0500,25.0000,,-0.0250",
                        "131,MC01,P1L,S1L,,25.0000,,-0.0250,65.0000,,-0.0250",
                        "131,MC01,P1L,S1L,,65.0000,,-0.0250,100.0000,,+0.0100",
                        "",
                        "131,MC01,S1L,H1L,,0.0000,,-0.0500,25.0000,,-0.0250",
                        "131,MC01,S1L,H1L,,25.0000,,-0.0250,65.0000,,-0.0250",
                    }));
}

// A hyphen marks a missing string, and every string further out on that side goes with it, since
// it would have nothing to start from. The exception is a road without an emergency lane, where
// the shoulder stays.
TEST(SuperelevationDesign, MissingStringsCascade) {
    SuperSide side{"GC01", "-", "P1L", "S1L", "H1L"};
    CascadeMissingStrings(side, true);
    EXPECT_EQ(side.pavement + side.emergency + side.shoulder, "---");
    side = {"GC01", "E1L", "-", "S1L", "H1L"};
    CascadeMissingStrings(side, true);
    EXPECT_EQ(side.emergency + side.shoulder, "--");
    side = {"GC01", "E1L", "P1L", "-", "H1L"};
    CascadeMissingStrings(side, true);
    EXPECT_EQ(side.shoulder, "-");
    side = {"GC01", "E1L", "P1L", "-", "H1L"};
    CascadeMissingStrings(side, false);
    EXPECT_EQ(side.shoulder, "H1L");
}

// The model is trimmed and put in upper case, labels are right-aligned to four columns, so a
// missing one is three blanks and a hyphen, and chainages take twelve columns with four decimals.
TEST(SuperelevationDesign, TheReport) {
    SuperDesign design = Design(true);
    design.model = " road ";
    design.right.shoulder = "-";
    const std::vector<SuperRecord> table = {{0, 0, 0, '^'}, {1234.5, 0, 0, '^'}};
    EXPECT_EQ(SuperelevationReport(design, table, "/p/inputs/a.lkf", 7),
              "FILE: /p/inputs/a.lkf\n"
              "SOR : 7\n"
              "mref= ROAD\n"
              "mast= MC01\n"
              "subrL=GC01, subrR=GC01\n"
              "laneL= E1L, laneR= E1R\n"
              "paveL= P1L, paveR= P1R\n"
              "shouL= H1L, shouR=   -\n"
              "      0.0000\n"
              "   1234.5000\n"
              "end\n"
              "\n");
}

}  // namespace
}  // namespace lark

#include "hosts/engine_fixture.h"

namespace lark::test {
namespace {

class EditTest : public EngineTest {
  protected:
    // E001: five points at x 100 to 140, level i, chainage 10 i. GC01: a geometry string
    // whose two segments are 5 long in plan.
    EditTest() {
        std::vector<std::string> input = {"crea,road", "geni,road", "080,E001"};
        for (int i = 0; i < 5; ++i) {
            input.push_back(PointLine(100 + 10 * i, 50, i, 10 * i));
        }
        // The chainages are entered as 0 on purpose: the steps of 3 in x and 4 in y give plan
        // lengths of 5, so a chainage of 5 or 10 can only have been computed.
        input.insert(input.end(),
                     {kTerminator, "080,GC01", PointLine(100, 100, 7, 0), PointLine(103, 104, 8, 0),
                      PointLine(106, 108, 9, 0), kTerminator, "999"});
        runOk(input);
    }
    std::vector<double> chainages(const std::string& label) {
        std::vector<double> result;
        const auto stored = string("road", label);  // kept alive for the loop
        for (const MxPoint& point : stored->points) {
            result.push_back(point.chainage);
        }
        return result;
    }
};

// Point numbers in the options count from 1. 005 keeps a range, so 6=4,9=2 leaves points 2 to 4.
// 006 joins nothing: 6=2,9=5 drops points 3 and 4 and marks point 2, the last before the gap, as
// discontinuous; with 9=3 no point is dropped and the mark alone is set. 026 adds a point at a
// chainage, but 5=20 meets an existing point and adds no duplicate.
TEST_F(EditTest, OptionsChangeTheString) {
    struct Case {
        std::string option;
        std::vector<double> xs;
        std::vector<bool> breaks;
    };
    const Case cases[] = {
        {"005,3=E001,6=3", {100, 110, 120}, {false, false, false}},
        {"005,3=e001,9=2", {110, 120, 130, 140}, {false, false, false, false}},
        {"005,3=E001,6=4,9=2", {110, 120, 130}, {false, false, false}},
        {"006,3=E001,6=2,9=5", {100, 110, 140}, {false, true, false}},
        {"006,3=E001,6=2,9=3", {100, 110, 120, 130, 140}, {false, true, false, false, false}},
        {"026,3=E001,5=15",
         {100, 110, 115, 120, 130, 140},
         {false, false, false, false, false, false}},
        {"026,3=E001,5=20", {100, 110, 120, 130, 140}, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        runOk({"edit,road", "   a note in the block", c.option, "999"});
        const auto changed = string("road", "E001");
        std::vector<bool> breaks;
        for (const MxPoint& point : changed->points) {
            breaks.push_back(point.discontinuous);
        }
        EXPECT_EQ(xs("road", "E001"), c.xs) << c.option;
        EXPECT_EQ(breaks, c.breaks) << c.option;
        // Deletes and stores E001 again, because the next case counts its point numbers from the
        // five original points and not from what this option left.
        runOk({"edit,road", "031,3=E001", "999", "geni,road", "080,E001", PointLine(100, 50, 0, 0),
               PointLine(110, 50, 1, 10), PointLine(120, 50, 2, 20), PointLine(130, 50, 3, 30),
               PointLine(140, 50, 4, 40), kTerminator, "999"});
    }
}

TEST_F(EditTest, InsertedPointIsInterpolatedAtItsChainage) {
    runOk({"edit,road", "026,3=E001,5=12.5", "999"});
    // 12.5 lies a quarter of the way from chainage 10 to 20, so x is 110 + 0.25 * 10 and the level
    // 1 + 0.25 * 1. The new point follows those at 0 and 10, hence index 2.
    const MxPoint inserted = string("road", "E001")->points[2];
    EXPECT_DOUBLE_EQ(inserted.x, 112.5);
    EXPECT_DOUBLE_EQ(inserted.z, 1.25);
    EXPECT_DOUBLE_EQ(inserted.chainage, 12.5);
}

TEST_F(EditTest, DeletedStringIsGone) {
    runOk({"edit,road", "031,3=E001", "999"});
    EXPECT_FALSE(mx->stringExists("road", "E001"));
    EXPECT_TRUE(mx->stringExists("road", "GC01"));
}

TEST_F(EditTest, MasterStringTakesItsChainagesFromThePlanLength) {
    runOk({"edit,road", "029,gc01", "999"});
    const auto master = string("road", "MC01");
    ASSERT_TRUE(master);
    EXPECT_EQ(master->partner, "GC01");
    EXPECT_EQ(xs("road", "MC01"), (std::vector<double>{100, 103, 106}));
    EXPECT_EQ(chainages("MC01"), (std::vector<double>{0, 5, 10}));
    // The level rises by 1 over each segment, so a length in space would be about 5.1; the
    // chainages of 5 and 10 show that levels are carried over but not measured.
    EXPECT_DOUBLE_EQ(master->points[2].z, 9);
    EXPECT_EQ(chainages("GC01"), (std::vector<double>{0, 0, 0}));
}

TEST_F(EditTest, OptionsThatCannotBeCarriedOutGiveTheirReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"005,3=E001", "005 needs the last point to keep (6=) or the first (9=)"},
        {"005,3=E001,6=9", "string E001 has 5 points: there is no point 9"},
        {"005,3=E001,6=0", "string E001 has 5 points: there is no point 0"},
        {"005,3=E001,6=2,9=3", "the first point to keep (3) comes after the last (2)"},
        {"005,3=E001,6=2.5", "the last point to keep (field 6) \"2.5\" is not a whole number"},
        {"006,3=E001,6=3,9=3",
         "the point before the gap (3) must come before the point after it (3)"},
        {"006,3=E001,6=3", "the point after the gap (field 9) is missing"},
        {"026,3=E001,5=41", "chainage 41 lies outside string E001 (0 to 40)"},
        {"026,3=E001,5=1O", "the chainage (field 5) \"1O\" is not a number"},
        {"026,5=10", "the string label (field 3) is missing"},
        {"031,3=NONE", "string NONE does not exist in model \"road\""},
        {"029,NONE", "string NONE does not exist in model \"road\""},
        {"029,MC01", "string MC01 cannot be the geometry of its own master"},
        {"777,3=E001", "edit has no option \"777\""},
    };
    for (const auto& [option, expected] : cases) {
        EXPECT_NE(run({"edit,road", option, "999"}), 0) << option;
        EXPECT_EQ(mx->lastInputFailure()->lineNumber, 2);
        EXPECT_EQ(reason(), expected) << option;
    }
    EXPECT_EQ(xs("road", "E001").size(), 5u);  // nothing was changed by a refused option
    EXPECT_NE(run({"edit,nowhere", "999"}), 0);
    EXPECT_EQ(reason(), "model \"nowhere\" does not exist");
    EXPECT_NE(run({"edit,road", "031,3=E001"}), 0);
    EXPECT_EQ(reason(), "the edit block is not closed by 999");
}

}  // namespace
}  // namespace lark::test

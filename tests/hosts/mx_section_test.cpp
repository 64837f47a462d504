#include "hosts/engine_fixture.h"

namespace lark::test {
namespace {

// ref: the master string MC01 at y = 101 from chainage 0 to 12 and its geometry string
// GB12; tri: the triangle string TRIA with levels 1 to 4; ground: two strings.
class SectionTest : public EngineTest {
  protected:
    SectionTest() {
        // TRIA runs beside MC01, at y = 100 against 101. The points of GB12 are 3 apart in x and 4
        // in y, a distance of 5, though both have chainage 0.
        runOk({"crea,ref",
               "crea,tri",
               "crea,ground",
               "geni,ref",
               "080,MC01",
               PointLine(100, 101, 0, 0),
               PointLine(112, 101, 0, 12),
               kTerminator,
               "080,GB12",
               PointLine(200, 200, 5, 0),
               PointLine(203, 204, 6, 0),
               kTerminator,
               "999",
               "geni,tri",
               "080,TRIA",
               PointLine(100, 100, 1, 0),
               PointLine(105, 100, 2, 0),
               PointLine(110, 100, 3, 0),
               PointLine(112, 100, 4, 0),
               kTerminator,
               "999",
               "geni,ground",
               "080,A001",
               PointLine(100, 102, 7, 0),
               PointLine(105, 102, 8, 0),
               kTerminator,
               "080,B001",
               PointLine(110, 101, 9, 0),
               PointLine(112, 150, 99, 0),
               kTerminator,
               "999"});
    }
    // Chainage and level of every point of the string.
    std::vector<std::pair<double, double>> section(const std::string& model,
                                                   const std::string& label) {
        std::vector<std::pair<double, double>> result;
        const auto stored = string(model, label);
        // The conditional yields a temporary copy of the points, which the range-for keeps alive
        // for the whole loop. A missing string gives an empty result.
        for (const MxPoint& point : stored ? stored->points : std::vector<MxPoint>{}) {
            result.emplace_back(point.chainage, point.z);
        }
        return result;
    }
    // Sets only the given indexes and returns a copy of the whole list. An index is one less than
    // the field number in the failure texts: index 4 is field 5, the start chainage.
    MxFields fields(std::initializer_list<std::pair<size_t, std::string>> values) {
        for (const auto& [index, value] : values) {
            mxFields[index] = value;
        }
        return mxFields;
    }
    MxFields mxFields;  // never cleared, as the callers keep it
};

using Section = std::vector<std::pair<double, double>>;

TEST_F(SectionTest, TriangleStringGivesTheLevelsEveryFiveAndAtMasterPoints) {
    ASSERT_EQ(mx->modelCommand("sect", {"tri", "ref", "ref"}), 0);
    EXPECT_EQ(mx->runOption("177", fields({{0, "mc01"}, {1, "tria"}, {2, "ls01"}})), 0)
        << mx->lastCommandFailure();
    EXPECT_EQ(mx->runOption("177", fields({{2, "ls02"}, {4, "3"}, {7, "10.5"}})), 0)
        << mx->lastCommandFailure();
    EXPECT_EQ(mx->endCommand(), 0);
    EXPECT_EQ(section("ref", "LS01"), (Section{{0, 1}, {5, 2}, {10, 3}, {12, 4}}));
    EXPECT_EQ(section("ref", "LS02"), (Section{{3, 2}, {5, 2}, {10, 3}, {10.5, 3}}));
    const auto cut = string("ref", "LS01");
    EXPECT_DOUBLE_EQ(cut->points[1].x, 105);
    EXPECT_DOUBLE_EQ(cut->points[1].y, 101);
}

TEST_F(SectionTest, GroundModelGivesTheLevelOfItsNearestPoint) {
    runOk({"sect,ground,ref,ref", "171,MC01,sint,GL01", "999"});
    // The master's end (112, 101) is 2 away from (110, 101) but 49 from (112, 150), so it gets
    // level 9, not 99.
    EXPECT_EQ(section("ref", "GL01"), (Section{{0, 7}, {5, 8}, {10, 9}, {12, 9}}));
}

TEST_F(SectionTest, DrawSequenceCreatesTheMasterCutsAndDeletesTheGroundString) {
    // What the long-section window does, with one field list that is never cleared.
    ASSERT_TRUE(mx->stringExists("ref", "gb12"));
    ASSERT_FALSE(mx->stringExists("ref", "mb12"));
    ASSERT_EQ(mx->modelCommand("edit", {"ref"}), 0);
    EXPECT_EQ(mx->runOption("029", fields({{0, "gb12"}, {6, "5"}})), 0);
    EXPECT_EQ(mx->endCommand(), 0);
    ASSERT_TRUE(mx->stringExists("ref", "mb12"));
    EXPECT_EQ(section("ref", "MB12"), (Section{{0, 5}, {5, 6}}));

    const std::string tg = mx->freeStringName("ref", "0");
    EXPECT_EQ(tg, "0000");
    ASSERT_EQ(mx->modelCommand("sect", {"tri", "ref", "ref"}), 0);
    EXPECT_EQ(mx->runOption("177", fields({{0, "mc01"}, {1, "TRIA"}, {2, tg}, {4, ""}, {7, ""}})),
              0)
        << mx->lastCommandFailure();
    EXPECT_EQ(mx->endCommand(), 0);
    EXPECT_TRUE(mx->stringExists("ref", tg));

    ASSERT_EQ(mx->modelCommand("edit", {"ref"}), 0);
    EXPECT_EQ(mx->runOption("031", fields({{0, tg}})), 0) << mx->lastCommandFailure();
    EXPECT_EQ(mx->endCommand(), 0);
    EXPECT_FALSE(mx->stringExists("ref", tg));
    EXPECT_TRUE(mx->stringExists("ref", "MB12"));
}

TEST_F(SectionTest, CommandsThatCannotBeCarriedOutGiveResultsAndReasons) {
    EXPECT_EQ(mx->runOption("177", fields({{0, "MC01"}})), kMxNoCommand);
    EXPECT_EQ(mx->endCommand(), kMxNoCommand);
    EXPECT_EQ(mx->modelCommand("sect", {"nowhere", "ref", "ref"}), kMxRefused);
    EXPECT_EQ(mx->lastCommandFailure(), "model \"nowhere\" does not exist");
    EXPECT_EQ(mx->runOption("177", mxFields), kMxNoCommand);

    ASSERT_EQ(mx->modelCommand("sect", {"tri", "ref", "ref"}), 0);
    const std::pair<MxFields, std::string> cases[] = {
        {fields({{0, "MC99"}, {1, "TRIA"}, {2, "LS01"}}),
         "string MC99 does not exist in model \"ref\""},
        {fields({{0, "MC01"}, {1, "TRI"}}),
         "the triangle string (field 2) \"TRI\" is not a label of four characters"},
        {fields({{1, "TRIA"}, {4, "50"}}),
         "the chainages 50 to 12 do not lie along master string MC01 (0 to 12)"},
        {fields({{4, "x"}}), "the start chainage (field 5) \"x\" is not a number"},
    };
    for (const auto& [values, expected] : cases) {
        EXPECT_EQ(mx->runOption("177", values), kMxRefused);
        EXPECT_EQ(mx->lastCommandFailure().substr(mx->lastCommandFailure().find(": ") + 2),
                  expected);
    }
    EXPECT_EQ(mx->runOption("178", mxFields), kMxRefused);
    EXPECT_EQ(mx->lastCommandFailure().substr(0, 4), "178,");
    EXPECT_EQ(mx->endCommand(), 0);
    EXPECT_FALSE(mx->stringExists("ref", "LS01"));
}

TEST_F(SectionTest, MasterTooLongToCutEveryFiveStopsTheOption) {
    // A chainage typed with a wrong exponent would otherwise cut 200 billion points.
    runOk({"geni,ref", "080,MLNG", PointLine(100, 101, 0, 0),
           "     112.000     101.000       0.000        1e12", kTerminator, "999"});
    EXPECT_NE(run({"sect,tri,ref,ref", "177,MLNG,TRIA,LS01", "999"}), 0);
    EXPECT_EQ(reason(),
              "the chainages 0 to 1e+12 would give more than 1000000 section points, one every 5");
    EXPECT_FALSE(mx->stringExists("ref", "LS01"));
}

TEST_F(SectionTest, AnInputRunEndsACommandLeftOpen) {
    ASSERT_EQ(mx->modelCommand("edit", {"ref"}), 0);
    runOk({"crea,after"});
    EXPECT_EQ(mx->runOption("031", fields({{0, "GB12"}})), kMxNoCommand);
    EXPECT_TRUE(mx->stringExists("ref", "GB12"));
}

}  // namespace
}  // namespace lark::test

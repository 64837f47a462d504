#include "hosts/engine_fixture.h"
#include "hosts/mx_data_access.h"

namespace lark::test {
namespace {

// road: MC01 (partner GC01, three points, the second discontinuous, a text on the
// third), M000, M001, N001; other: empty.
class QueriesTest : public EngineTest {
  protected:
    QueriesTest() {
        // PointLine fills 48 characters with four numbers, so the 48 blanks stand for numbers five
        // to eight and the 16 after them for the text. Without them the D and X001 would land in
        // an earlier column.
        runOk({"crea,road", "crea,other", "geni,road", "080,MC01,GC01",
               PointLine(100, 200, 5, 0) + PointLine(1.5, 0, 0, 0),
               PointLine(103, 204, -2, 5) + std::string(48, ' ') + std::string(16, ' ') + " D",
               PointLine(106, 208, 7, 10) + std::string(48, ' ') + "X001", kTerminator, "080,M000",
               PointLine(1, 1, 1, 1), kTerminator, "080,M001", PointLine(1, 1, 1, 1), kTerminator,
               "080,N001", PointLine(1, 1, 1, 1), kTerminator, "999"});
    }
    // Both keep the last point read, which lets a test see whether a failed call clears them.
    MxPointNumbers numbers;
    MxPointTexts texts;
};

TEST_F(QueriesTest, StringExistsIgnoresTheCaseOfModelAndLabel) {
    EXPECT_TRUE(mx->stringExists("ROAD", "mc01"));
    EXPECT_TRUE(mx->stringExists(" road ", "MC01"));
    EXPECT_FALSE(mx->stringExists("road", "MC02"));
    EXPECT_FALSE(mx->stringExists("other", "MC01"));
    EXPECT_FALSE(mx->stringExists("nowhere", "MC01"));
    EXPECT_FALSE(mx->stringExists("road", "MC0"));
}

TEST_F(QueriesTest, StringInfoAndPointsOfAString) {
    MxStringInfo info;
    ASSERT_EQ(mx->getStringInfo("road", "mc01", info), kMxOk);
    // Eight numbers (the first point writes all of them) and one text: the dimensions its
    // lines have, not every column of the default format.
    EXPECT_EQ(info, (MxStringInfo{8, 1, 0, 10, 3, 5, -2, 7}));
    ASSERT_EQ(mx->getStringInfo("road", "M000", info), kMxOk);
    EXPECT_EQ(info[0], 4);  // x, y, z and chainage only
    EXPECT_EQ(info[1], 0);
    ASSERT_EQ(mx->getStringPoint("road", "MC01", 3, numbers, texts), kMxOk);
    EXPECT_EQ(numbers[0], 106);
    EXPECT_EQ(numbers[3], 10);  // the chainage
    EXPECT_EQ(texts[0], "X001");
    ASSERT_EQ(mx->getStringPoint("road", "MC01", 1, numbers, texts), kMxOk);
    EXPECT_EQ(numbers[4], 1.5);

    EXPECT_EQ(mx->getStringPoint("road", "MC01", 4, numbers, texts), kMxNoPoint);
    EXPECT_EQ(numbers, MxPointNumbers{});  // cleared, not the values of point 1
    EXPECT_EQ(mx->getStringPoint("road", "MC01", 0, numbers, texts), kMxNoPoint);
    EXPECT_EQ(mx->getStringPoint("road", "ZZZZ", 1, numbers, texts), kMxNoString);
    EXPECT_EQ(mx->getStringInfo("nowhere", "MC01", info), kMxNoModel);
    EXPECT_EQ(info, MxStringInfo{});
}

TEST_F(QueriesTest, DataRecordsArePointsOfTheStringLastAskedAbout) {
    EXPECT_EQ(mx->getDataRecord(1, numbers, texts), kMxNoString);
    MxStringInfo info;
    ASSERT_EQ(mx->getStringInfo("road", "MC01", info), kMxOk);
    ASSERT_EQ(mx->getDataRecord(2, numbers, texts), kMxOk);
    EXPECT_EQ(numbers[2], -2);
    EXPECT_EQ(mx->getDataRecord(4, numbers, texts), kMxNoPoint);
    // An ask about a missing string leaves no string to read records of, not the one before.
    EXPECT_EQ(mx->getStringPoint("road", "ZZZZ", 1, numbers, texts), kMxNoString);
    EXPECT_EQ(mx->getDataRecord(2, numbers, texts), kMxNoString);
    EXPECT_EQ(numbers, MxPointNumbers{});
    ASSERT_EQ(mx->getStringInfo("road", "MC01", info), kMxOk);

    // A change through this engine or another one on the project is seen.
    runOk({"edit,road", "005,3=MC01,9=2", "999"});
    ASSERT_EQ(mx->getDataRecord(1, numbers, texts), kMxOk);
    EXPECT_EQ(numbers[0], 103);
    EmbeddedMx other(program.str());
    other.openSession();
    WriteFile(other.projectFolder() + "/inputs/other.txt",
              "edit,road\r\n026,3=MC01,5=7.5\r\n999\r\n");
    ASSERT_EQ(other.modelCommand("input", {"inputs/other.txt"}), 0);
    ASSERT_EQ(mx->getDataRecord(2, numbers, texts), kMxOk);
    EXPECT_EQ(numbers[3], 7.5);
    runOk({"edit,road", "031,3=MC01", "999"});
    EXPECT_EQ(mx->getDataRecord(1, numbers, texts), kMxNoString);
}

TEST_F(QueriesTest, LabelProposalsAndCounts) {
    EXPECT_EQ(mx->freeStringName("road", "M"), "M002");
    EXPECT_EQ(mx->freeStringName("road", "0"), "0000");
    EXPECT_EQ(mx->freeStringName("road", ""), "0000");
    EXPECT_EQ(mx->freeStringName("road", "MC01"), "");
    EXPECT_EQ(mx->freeStringName("nowhere", "M"), "");

    EXPECT_EQ(mx->nextLabel("road", "m").value(), "MC02");  // after the highest, MC01
    EXPECT_EQ(mx->nextLabel("road", "M0").value(), "M002");
    EXPECT_EQ(mx->nextLabel("other", "AB").value(), "AB00");
    EXPECT_EQ(mx->nextLabel("road", "").error(), kMxBadLabel);
    EXPECT_EQ(mx->nextLabel("road", "ABCD").error(), kMxBadLabel);
    EXPECT_EQ(mx->nextLabel("nowhere", "M").error(), kMxNoModel);

    EXPECT_EQ(mx->countLabels("road", "m").value(), 3);
    EXPECT_EQ(mx->countLabels("road", "M00").value(), 2);
    EXPECT_EQ(mx->countLabels("road", "").value(), 4);
    EXPECT_EQ(mx->countLabels("road", "MC011").error(), kMxBadLabel);
    EXPECT_EQ(mx->countLabels("nowhere", "M").error(), kMxNoModel);
}

TEST_F(QueriesTest, DataAccessObjectsGiveModelsStringsAndPoints) {
    const MxDataApplication application(*mx, -1);
    const MxDataModels models = application.models();
    EXPECT_EQ(models.count(), 2);
    EXPECT_TRUE(models.contains("ROAD"));
    EXPECT_FALSE(models.contains("nowhere"));
    EXPECT_FALSE(models.item("nowhere"));
    EXPECT_EQ(models.item(1)->name(), "other");
    EXPECT_FALSE(models.item(2));

    const MxDataStrings strings = models.item("road")->strings();
    std::vector<std::string> labels;
    for (const MxDataString& string : strings) {
        labels.push_back(string.label());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"MC01", "M000", "M001", "N001"}));
    EXPECT_TRUE(strings.contains("mc01"));
    EXPECT_FALSE(strings.contains("MC02"));

    const MxDataString mc01 = *strings.item("mc01");
    EXPECT_EQ(mc01.getPointData(), (std::vector<double>{100, 200, 5, 103, 204, -2, 106, 208, 7}));
    EXPECT_EQ(mc01.pointRecords(),
              (std::vector<MxPointRecord>{
                  {100, 200, 5, false}, {103, 204, -2, true}, {106, 208, 7, false}}));
    EXPECT_EQ(models.item("other")->strings().count(), 0);

    runOk({"edit,road", "031,3=MC01", "999"});
    EXPECT_TRUE(mc01.pointRecords().empty());  // a string that is gone has no points
}

}  // namespace
}  // namespace lark::test

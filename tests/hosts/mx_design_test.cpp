#include "hosts/engine_fixture.h"

namespace lark::test {
namespace {

// A master string along y = 100 from chainage 0 to 100, a reference string on it whose
// level rises from 10 to 20, and an edge string 3.5 to the side with points at chainage
// 0, 50 and 100.
class DesignTest : public EngineTest {
  protected:
    // The edge string starts at level 0, so a level that was designed can be told from one left
    // alone. If this input fails, the ASSERT in runOk() keeps Google Test from running the test
    // body.
    DesignTest() {
        runOk({"crea,road", "geni,road", "080,MC01,GC01", PointLine(100, 100, 10, 0),
               PointLine(200, 100, 10, 100), kTerminator, "080,CL01", PointLine(100, 100, 10, 0),
               PointLine(200, 100, 20, 100), kTerminator, "080,E001", PointLine(100, 103.5, 0, 0),
               PointLine(150, 103.5, 0, 0), PointLine(200, 103.5, 0, 0), kTerminator, "999"});
    }
    // The string must exist in the model, as the result is used without a check.
    std::vector<double> levels(const std::string& label) {
        std::vector<double> result;
        const auto stored = string("road", label);  // kept alive for the loop
        for (const MxPoint& point : stored->points) {
            result.push_back(point.z);
        }
        return result;
    }
};

TEST_F(DesignTest, CrossfallRunsLinearlyOverTheChainages) {
    // MC01 is its own level reference here, a constant 10. At chainage 50 the crossfall is halfway
    // between -0.02 and -0.04, so the level is 10 - 0.03 * 3.5 = 9.895.
    runOk({"desi,road", "131,MC01,MC01,E001,,0,,-0.02,100,,-0.04", "999"});
    const auto z = levels("E001");
    ASSERT_EQ(z.size(), 3u);
    EXPECT_NEAR(z[0], 10 - 0.02 * 3.5, 1e-9);
    EXPECT_NEAR(z[1], 10 - 0.03 * 3.5, 1e-9);
    EXPECT_NEAR(z[2], 10 - 0.04 * 3.5, 1e-9);
}

TEST_F(DesignTest, LevelComesFromTheReferenceAndOnlyPointsInTheRangeChange) {
    // At chainage 50 the reference has risen to 15, giving 15 + 0.05 * 3.5 = 15.175. The end of
    // the range is included; the point at 100 lies beyond it and keeps 0.
    runOk({"desi,road", "", "131,MC01,CL01,E001,,0,,0.05,50,,0.05", "999"});
    const auto z = levels("E001");
    EXPECT_NEAR(z[0], 10 + 0.05 * 3.5, 1e-9);
    EXPECT_NEAR(z[1], 15 + 0.05 * 3.5, 1e-9);
    EXPECT_EQ(z[2], 0);
}

TEST_F(DesignTest, MissingStringsAndBadFieldsStopTheRun) {
    // Field numbers leave out the option number: in the second case 100 is field 8, and the line
    // ends before field 10.
    const std::pair<std::string, std::string> cases[] = {
        {"131,MC01,CL01,NONE,,0,,0,100,,0", "string NONE does not exist in model \"road\""},
        {"131,MC01,CL01,E001,,0,,0,100", "the end crossfall (field 10) is missing"},
        {"131,MC01,CL01,E001,,0,,x,100,,0", "the start crossfall (field 7) \"x\" is not a number"},
        {"131,MC01,E001,E001,,0,,0,100,,0", "string E001 cannot be designed from itself"},
    };
    for (const auto& [option, expected] : cases) {
        EXPECT_NE(run({"desi,road", option, "999"}), 0);
        EXPECT_EQ(reason(), expected);
    }
    // The failed options changed no level, not even those with just one bad field.
    EXPECT_EQ(levels("E001"), (std::vector<double>{0, 0, 0}));
}

class DrawingTest : public EngineTest {};

TEST_F(DrawingTest, ElementsKeepTheirPenAndTheDrawingLastsTheSession) {
    // "5=" jumps to field 5 and the values count on from there, so 5=0,1,,10,2.5 fills fields 5,
    // 6, 8 and 9. A bare 810 drops the style but not colour 3. The second enha goes on with the
    // same drawing, yet its colour is back to 0.
    runOk({"enha,Long Section", "805,3", "810,dash,5=2", "882,3=s001,5=0,1,,10,2.5", "810",
           "882,3=S002,5=10,2.5,,20,3", "999", "enha", "882,3=S003,5=1,1,,2,2", "999"});
    const auto drawing = mx->store().findDrawing("long section");
    ASSERT_TRUE(drawing);
    const std::vector<MxDrawingElement> expected = {
        {"S001", 0, 1, 10, 2.5, 3, "dash", 2},
        {"S002", 10, 2.5, 20, 3, 3, "", 0},
        {"S003", 1, 1, 2, 2, 0, "", 0},
    };
    EXPECT_EQ(mx->store().drawingElements(*drawing), expected);
}

TEST_F(DrawingTest, TextsAndTheSheetAreKeptAndListedWithTheLines) {
    runOk({"enha,long", "801,41.5,29.7", "805,4", "882,3=S001,5=0,0,,1,1",
           "883,3=CHAI,5=1,2.5,0.25,90,mc,0+100.000", "805,1",
           "883,3=TITL,5=2,28,0.4,,,Long section, road, GC01", "999"});
    const auto drawing = mx->drawing("LONG");
    ASSERT_TRUE(drawing);
    const std::vector<MxDrawingText> texts = {
        {"CHAI", 1, 2.5, 0.25, 90, 4, "MC", "0+100.000"},
        {"TITL", 2, 28, 0.4, 0, 1, "BL", "Long section, road, GC01"},
    };
    EXPECT_EQ(drawing->texts, texts);
    EXPECT_EQ(drawing->lines, *mx->drawingLines("long"));
    EXPECT_EQ(drawing->sheet, (MxDrawingSheet{41.5, 29.7}));
    // Begun afresh, the drawing loses its texts and its sheet with its lines.
    runOk({"enha,long,new", "999"});
    EXPECT_EQ(mx->drawing("long"), MxDrawing{});
    EXPECT_EQ(mx->drawing("other"), std::nullopt);
}

TEST_F(DrawingTest, NewBeginsTheDrawingAfreshAndTheEngineListsItsLines) {
    runOk({"enha,long", "882,3=S001,5=0,0,,1,1", "999"});
    runOk({"enha,LONG,new", "805,5", "882,3=S002,5=2,2,,3,3", "999"});
    const std::vector<MxDrawingLine> expected = {{"S002", 2, 2, 3, 3, 5, "", 0}};
    EXPECT_EQ(mx->drawingLines("Long"), expected);
    EXPECT_EQ(mx->drawingLines("other"), std::nullopt);
}

TEST_F(DrawingTest, ABareEnhaInALaterSessionGoesOnWithTheProjectsLastDrawing) {
    runOk({"enha,first", "999", "enha,Long", "882,3=S001,5=0,0,,1,1", "999"});
    mx->closeSession();  // every command-line run is a session of its own
    mx->openSession();
    runOk({"enha", "882,3=S002,5=1,1,,2,2", "999"});
    EXPECT_EQ(mx->drawingLines("long")->size(), 2u);
    EXPECT_TRUE(mx->drawingLines("first")->empty());
}

TEST_F(DrawingTest, BadElementsStopTheRun) {
    EXPECT_NE(run({"enha", "999"}), 0);  // a fresh session has no drawing to go on with
    EXPECT_EQ(reason(), "enha needs a drawing name: no drawing was named before");
    const std::pair<std::string, std::string> cases[] = {
        {"882,3=S004,5=1,1,,2", "the end y (field 9) is missing"},
        {"882,3=S004,5=1,a,,2,2", "the start y (field 6) \"a\" is not a number"},
        {"805", "the colour (field 1) is missing"},
        {"810,dash,5=long", "the style value (field 5) \"long\" is not a number"},
        {"883,3=T001,5=1,1,0,0,BL,x", "the text height (field 7) must be above 0"},
        {"883,3=T001,5=1,1,0.3,0,XX,x",
         "the alignment (field 9) \"XX\" is not one of BL BC BR "
         "ML MC MR TL TC TR"},
        {"883,3=T001,5=1,1,0.3", "the text (field 10) is missing"},
        {"801,40", "the sheet height (field 2) is missing"},
    };
    for (const auto& [option, expected] : cases) {
        EXPECT_NE(run({"enha,plan", option, "999"}), 0);
        EXPECT_EQ(reason(), expected);
    }
}

}  // namespace
}  // namespace lark::test

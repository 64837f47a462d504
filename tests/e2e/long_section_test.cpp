// The long-section window's Draw, headless: the demo road is stored, its long section is
// generated, compiled and run by the built program, and the drawing it left in the engine
// is read back line by line.

#include <algorithm>
#include <filesystem>
#include <map>

#include "e2e/program_run.h"
#include "foundation/language.h"
#include "hosts/embedded_mx/embedded_mx.h"

namespace lark {
namespace {

using test::ReadFile;
using test::RunResult;
using test::WriteFile;

class LongSectionTest : public test::ProgramRunTest {
  protected:
    LongSectionTest() {
        std::filesystem::copy_file(DataFile("QuickLong.lkm"), home.file("QuickLong.lkm"));
        std::filesystem::create_directories(project.path() / "inputs");
        for (const char* name : {"longsection.lkf", "longsection.lkd"}) {
            std::filesystem::copy_file(DemoFile(name), project.file(std::string("inputs/") + name));
        }
    }
    static std::string DataFile(const std::string& name) {
        return std::string(LARKSPIRE_DATA_DIR) + "/" + name;
    }
    static std::string DemoFile(const std::string& name) {
        return std::string(LARKSPIRE_DATA_DIR) + "/../demo/" + name;
    }
    std::string document(const std::string& name) const { return project.file("inputs/" + name); }
    // The drawing as the engine keeps it, read after the program has ended.
    std::vector<MxDrawingLine> drawing(const std::string& name) {
        EmbeddedMx mx(home.str());
        mx.openSession();
        auto lines = mx.drawingLines(name).value_or(std::vector<MxDrawingLine>{});
        labels = mx.dataStringLabels("road");
        mx.closeSession();
        return lines;
    }
    static std::map<std::string, int> Counts(const std::vector<MxDrawingLine>& lines) {
        std::map<std::string, int> counts;
        for (const MxDrawingLine& line : lines) {
            ++counts[line.label];
        }
        return counts;
    }
    static const MxDrawingLine& First(const std::vector<MxDrawingLine>& lines,
                                      const std::string& label) {
        return *std::find_if(lines.begin(), lines.end(),
                             [&](const MxDrawingLine& line) { return line.label == label; });
    }

    std::vector<std::string> labels;
};

TEST_F(LongSectionTest, TheDemoRoadIsDrawnWithEveryLineInItsPen) {
    ASSERT_EQ(run({"longsection.lkf"}).exitCode, 0);
    const RunResult drawn = run({"--long-section", document("longsection.lkd")});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    EXPECT_EQ(drawn.out, "longdraw\n");

    const std::vector<MxDrawingLine> lines = drawing("longdraw");
    // 400 m of road: ticks every 50 m, 17 ground points, 9 points on every other string,
    // and (29.7 - 1 - 1 - 3 - 2) / 5 level lines.
    const std::map<std::string, int> expected{{"FRAM", 4}, {"BAND", 1}, {"TICK", 9}, {"GRND", 16},
                                              {"DSGN", 8}, {"ED01", 8}, {"DT01", 8}, {"LEVL", 4}};
    EXPECT_EQ(Counts(lines), expected);
    // The datum is a metre below the lowest ground level 98.904; 1:1000 along, 1:50 up,
    // above a band of 3 cm over the bottom margin of 1 cm.
    const MxDrawingLine& ground = First(lines, "GRND");
    EXPECT_NEAR(ground.x1, 1, 1e-9);
    EXPECT_NEAR(ground.y1, 4 + (99.2 - 97) * 2, 1e-9);
    EXPECT_NEAR(ground.x2, 3.5, 1e-9);
    EXPECT_NEAR(ground.y2, 4 + (99.859 - 97) * 2, 1e-9);
    EXPECT_EQ(ground.colour, 2);
    EXPECT_EQ(First(lines, "DSGN").colour, 1);
    EXPECT_EQ(First(lines, "ED01").style, "dash");
    EXPECT_EQ(First(lines, "ED01").colour, 5);
    EXPECT_EQ(First(lines, "DT01").style, "dot");
    EXPECT_EQ(First(lines, "DT01").colour, 3);
    EXPECT_NEAR(First(lines, "FRAM").x2, 41, 1e-9);
    EXPECT_NEAR(First(lines, "LEVL").y1, 9, 1e-9);

    // Drawn again, the drawing is begun afresh rather than drawn twice.
    ASSERT_EQ(run({"--long-section", document("longsection.lkd")}).exitCode, 0);
    EXPECT_EQ(drawing("longdraw").size(), lines.size());

    // And its picture, painted without a window.
    const RunResult picture = run({"--draw", "longdraw", home.file("long.svg")});
    ASSERT_EQ(picture.exitCode, 0) << picture.err;
    const std::string svg = ReadFile(home.file("long.svg"));
    EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#00a000\""), std::string::npos);  // the green ground line
    EXPECT_EQ(run({"--draw", "nodrawing", home.file("none.svg")}).exitCode, 1);
}

TEST_F(LongSectionTest, AGroundLineCutFromTheTriangulationIsDeletedAfterTheRun) {
    ASSERT_EQ(run({"longsection.lkf"}).exitCode, 0);
    std::string content = ReadFile(document("longsection.lkd"));
    content.replace(content.find("gr1=-1"), 6, "gr1=0");
    content.replace(content.find("gr2=0"), 5, "gr2=-1");
    content += "datumAuto=0\r\ndatum=95,5\r\nXS=100\r\nXE=300,0\r\n";
    WriteFile(document("cut.lkd"), content);
    const RunResult drawn = run({"--long-section", document("cut.lkd")});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    const std::vector<MxDrawingLine> lines = drawing("longdraw");
    // Between 100 and 300 the cut has a point every 5 m: 40 segments.
    EXPECT_EQ(Counts(lines)["GRND"], 40);
    EXPECT_EQ(Counts(lines)["TICK"], 5);
    const std::string source = ReadFile(project.file("tmpQuickLong.lkf"));
    EXPECT_NE(source.find("ql_xs=100,ql_xe=300.0,"), std::string::npos);
    EXPECT_NE(source.find("ql_datum=\"95.5\","), std::string::npos);
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"DT01", "ED01", "GC01", "GL01", "MC01"}));
}

TEST_F(LongSectionTest, RefusedDocumentsAndFoldersSayWhy) {
    ASSERT_EQ(run({"longsection.lkf"}).exitCode, 0);
    std::string content = ReadFile(document("longsection.lkd"));
    WriteFile(document("comma.lkd"), content + "MB=1,5,2\r\n");
    const RunResult comma = run({"--long-section", document("comma.lkd")});
    EXPECT_EQ(comma.exitCode, 1);
    EXPECT_NE(comma.err.find("Bottom margin: \"1,5,2\" is not a number."), std::string::npos)
        << comma.err;
    EXPECT_EQ(run({"--long-section", document("missing.lkd")}).exitCode, 1);

    // A program folder whose name a source line cannot carry.
    test::TempDir parent;
    const std::filesystem::path odd = parent.path() / "larkspire,2";
    std::filesystem::copy(home.path(), odd);
    const RunResult folder =
        run({"--long-section", document("longsection.lkd")}, {{"LARKSPIRE_HOME=" + odd.string()}});
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_NE(folder.err.find("larkspire,2 holds one of the characters , [ | \\ that"),
              std::string::npos)
        << folder.err;
}

}  // namespace
}  // namespace lark

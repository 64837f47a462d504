// The long-section window's Draw, headless: the demo road is stored, its long section is
// generated, compiled and run by the built program, and the drawing it left in the engine
// is read back line by line.

#include <algorithm>
#include <filesystem>
#include <map>

#ifndef _WIN32
#include <sys/stat.h>
#endif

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

    // The whole drawing, and a string's levels by chainage, read after the program ended.
    MxDrawing texts(const std::string& name) {
        EmbeddedMx mx(home.str());
        mx.openSession();
        MxDrawing drawing = mx.drawing(name).value_or(MxDrawing{});
        mx.closeSession();
        return drawing;
    }
    std::map<double, double> Levels(const std::string& label) {
        EmbeddedMx mx(home.str());
        mx.openSession();
        std::map<double, double> levels;
        MxStringInfo info{};
        mx.getStringInfo("road", label, info);
        for (int32_t point = 1; point <= static_cast<int32_t>(info[4]); ++point) {
            MxPointNumbers numbers{};
            MxPointTexts pointTexts;
            mx.getStringPoint("road", label, point, numbers, pointTexts);
            levels[numbers[3]] = numbers[2];
        }
        mx.closeSession();
        return levels;
    }
    static std::map<std::string, int> TextCounts(const std::vector<MxDrawingText>& texts) {
        std::map<std::string, int> counts;
        for (const MxDrawingText& text : texts) {
            ++counts[text.label];
        }
        return counts;
    }
    static std::vector<MxDrawingText> Labelled(const std::vector<MxDrawingText>& texts,
                                               const std::string& label) {
        std::vector<MxDrawingText> found;
        for (const MxDrawingText& text : texts) {
            if (text.label == label) {
                found.push_back(text);
            }
        }
        return found;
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
    // (29.7 - 1 - 1 - 3 - 2) / 5 level lines, the band's three rows and its caption column,
    // and a legend line for each of the four strings.
    const std::map<std::string, int> expected{{"FRAM", 4},  {"BAND", 4}, {"TICK", 9},
                                              {"GRND", 16}, {"DSGN", 8}, {"ED01", 8},
                                              {"DT01", 8},  {"LEVL", 4}, {"LEGD", 4}};
    EXPECT_EQ(Counts(lines), expected);
    // The datum is a metre below the lowest ground level 98.904; 1:1000 along, 1:50 up,
    // above a band of 3 cm over the bottom margin of 1 cm, right of 4 cm of captions.
    const MxDrawingLine& ground = First(lines, "GRND");
    EXPECT_NEAR(ground.x1, 5, 1e-9);
    EXPECT_NEAR(ground.y1, 4 + (99.2 - 97) * 2, 1e-9);
    EXPECT_NEAR(ground.x2, 7.5, 1e-9);
    EXPECT_NEAR(ground.y2, 4 + (99.859 - 97) * 2, 1e-9);
    EXPECT_EQ(ground.colour, 2);
    EXPECT_EQ(First(lines, "DSGN").colour, 1);
    EXPECT_EQ(First(lines, "ED01").style, "dash");
    EXPECT_EQ(First(lines, "ED01").colour, 5);
    EXPECT_EQ(First(lines, "DT01").style, "dot");
    EXPECT_EQ(First(lines, "DT01").colour, 3);
    EXPECT_NEAR(First(lines, "FRAM").x2, 45, 1e-9);
    EXPECT_NEAR(First(lines, "LEVL").y1, 9, 1e-9);

    // The texts: the sheet, the chainage at every 50 m upwards left of its tick, and the
    // ground and design levels there, which are the levels of the strings' points.
    const MxDrawing whole = texts("longdraw");
    EXPECT_EQ(whole.sheet, (MxDrawingSheet{46, 29.7}));
    const std::map<std::string, int> textCounts{{"CAPT", 3}, {"DATU", 1}, {"CHAI", 9}, {"GLEV", 9},
                                                {"DLEV", 9}, {"TITL", 1}, {"SCAL", 1}, {"LEGD", 5}};
    EXPECT_EQ(TextCounts(whole.texts), textCounts);
    for (const char* label : {"CHAI", "GLEV", "DLEV"}) {
        const std::vector<MxDrawingText> row = Labelled(whole.texts, label);
        const std::map<double, double> levels =
            Levels(std::string(label) == "DLEV" ? "MC01" : "GL01");
        for (size_t k = 0; k < row.size(); ++k) {
            EXPECT_NEAR(row[k].x, 5 + 5.0 * k - 0.05, 1e-9) << label << k;
            EXPECT_EQ(row[k].angle, 90);
            const double chainage = 50.0 * k;
            const double value = std::string(label) == "CHAI" ? chainage : levels.at(chainage);
            // Two decimals, halves rounded away from zero.
            EXPECT_EQ(row[k].text.size() - row[k].text.find('.'), 3u) << row[k].text;
            EXPECT_NEAR(std::stod(row[k].text), value, 0.005 + 1e-9) << label << k;
        }
    }
    EXPECT_EQ(Labelled(whole.texts, "DATU")[0].text, "Datum 97.00");
    EXPECT_EQ(Labelled(whole.texts, "TITL")[0].text,
              "Drawing: longdraw   model: road   geometry string: GC01");
    EXPECT_EQ(Labelled(whole.texts, "SCAL")[0].text, "Scales: horizontal 1:1000   vertical 1:50");
    EXPECT_EQ(Labelled(whole.texts, "LEGD")[3].text, "ed01");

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
    // The suffix chooses the kind: a PDF, a PNG, and no other.
    const RunResult pdf = run({"--draw", "longdraw", home.file("long.pdf")});
    ASSERT_EQ(pdf.exitCode, 0) << pdf.err;
    EXPECT_EQ(ReadFile(home.file("long.pdf")).rfind("%PDF", 0), 0u);
    ASSERT_EQ(run({"--draw", "longdraw", home.file("long.png")}).exitCode, 0);
    EXPECT_EQ(ReadFile(home.file("long.png")).substr(1, 3), "PNG");
    const RunResult other = run({"--draw", "longdraw", home.file("long.txt")});
    EXPECT_EQ(other.exitCode, 1);
    EXPECT_NE(other.err.find("the file's suffix chooses"), std::string::npos) << other.err;
#ifndef _WIN32
    // A name that is no plain file (here a pipe) is refused and left as it was, whatever
    // the kind: a save would put a plain file in its place.
    for (const char* name : {"pipe.svg", "pipe.pdf", "pipe.png"}) {
        const std::string pipe = home.file(name);
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        const RunResult refused = run({"--draw", "longdraw", pipe});
        EXPECT_EQ(refused.exitCode, 1) << name;
        EXPECT_NE(refused.err.find("could not be written"), std::string::npos) << refused.err;
        struct stat status {};
        ASSERT_EQ(stat(pipe.c_str(), &status), 0);
        EXPECT_TRUE(S_ISFIFO(status.st_mode)) << name;
    }
#endif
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

TEST_F(LongSectionTest, AChainageOutsideTheGeometryStringIsRefusedAndNothingIsDrawn) {
    ASSERT_EQ(run({"longsection.lkf"}).exitCode, 0);
    const std::string content = ReadFile(document("longsection.lkd"));
    struct Case {
        const char* lines;
        const char* message;
    };
    for (const Case& c : {Case{"XS=900\r\n", "The start chainage lies outside"},
                          Case{"XE=-5\r\n", "The end chainage lies outside"},
                          Case{"XS=400.5\r\n", "The start chainage lies outside"}}) {
        WriteFile(document("outside.lkd"), content + c.lines);
        const RunResult refused = run({"--long-section", document("outside.lkd")});
        EXPECT_EQ(refused.exitCode, 1) << c.lines;
        EXPECT_NE(refused.err.find(c.message), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find("(0.000 - 400.000)"), std::string::npos) << refused.err;
        EXPECT_TRUE(drawing("longdraw").empty()) << c.lines;
    }
    // Both ends of the range are accepted.
    WriteFile(document("ends.lkd"), content + "XS=0\r\nXE=400\r\n");
    EXPECT_EQ(run({"--long-section", document("ends.lkd")}).exitCode, 0);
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

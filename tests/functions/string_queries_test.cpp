// getdist, getlength, getminmax and each against strings stored in the embedded engine.

#include <gtest/gtest.h>

#include <filesystem>

#include "compiler/run_target.h"
#include "support/engine_compiler.h"

namespace lark {
namespace {

using test::EngineCompilerFixture;
using test::ReadFile;
using test::WriteFile;

// Points 50 apart in plan, rising 3 then falling 4.
const test::SeedString kRoad{"MC10",
                             {{1000, 2000, 10, 0}, {1030, 2040, 13, 50}, {1060, 2080, 9, 100}}};
// Both points have the same level, so plan and slope length agree at 100.
const test::SeedString kEdge{"E001", {{1000, 2010, 10, 0}, {1000, 2110, 10, 100}}};

// Without a line break find gives npos and the whole message is returned.
std::string FirstLine(const std::string& message) {
    return message.substr(0, message.find('\n'));
}

TEST(GetDist, MeasuresInPlanOrAlongTheSlope) {
    EngineCompilerFixture fx;
    fx.seed("DES", {kRoad});
    fx.seed("EDG", {kEdge});
    // In plan the step is sqrt(30² + 40²) = 50, and with the rise of 3 it is sqrt(2509) = 50.09.
    // The option is compared with its case, so Slope falls back to plan. The last call runs from
    // (1060,2080) to the first point of E001, (1000,2010): sqrt(60² + 70²) = 92.195.
    EXPECT_EQ(fx.run("let,plan=getdist(DES,MC10,1,DES,MC10,2),"
                     "slope=getdistance(DES,MC10,1,DES,MC10,2,slope),"
                     "upper=getdist(DES,MC10,1,DES,MC10,2,Slope),"
                     "back=getdist(DES,MC10,-1,EDG,E001,-2)\n"),
              "");
    EXPECT_EQ(fx.var("plan"), "50");
    EXPECT_EQ(fx.var("slope"), "50.0899191454728");
    EXPECT_EQ(fx.var("upper"), "50");
    EXPECT_EQ(fx.var("back"), "92.1954445729289");
}

// The tens digit says which of the two points failed and the units digit why: 1 for the model, 2
// for the string, 3 for the point. Index 0 is not found here, although getchain takes it as the
// last point. The run goes on, so callers must test for these codes.
TEST(GetDist, GivesACodeForWhatIsNotThere) {
    EngineCompilerFixture fx;
    fx.seed("DES", {kRoad});
    EXPECT_EQ(fx.run("let,m1=getdist(NONE,MC10,1,DES,MC10,1),s1=getdist(DES,XX01,1,DES,MC10,1),"
                     "p1=getdist(DES,MC10,0,DES,MC10,1),q1=getdist(DES,MC10,4,DES,MC10,1),"
                     "m2=getdist(DES,MC10,1,NONE,MC10,1),s2=getdist(DES,MC10,1,DES,XX01,1),"
                     "p2=getdist(DES,MC10,1,DES,MC10,-4)\n"),
              "");
    EXPECT_EQ(fx.var("m1"), "-11");
    EXPECT_EQ(fx.var("s1"), "-12");
    EXPECT_EQ(fx.var("p1"), "-13");
    EXPECT_EQ(fx.var("q1"), "-13");
    EXPECT_EQ(fx.var("m2"), "-21");
    EXPECT_EQ(fx.var("s2"), "-22");
    EXPECT_EQ(fx.var("p2"), "-23");
}

TEST(GetLength, AddsTheSegmentsThatAreNotBroken) {
    EngineCompilerFixture fx;
    // Copies are changed, so kRoad keeps its unbroken form for the other tests.
    test::SeedString broken = kRoad;
    broken.label = "BR01";
    broken.points[1].discontinuous = true;
    test::SeedString allBroken = kEdge;
    allBroken.label = "BR02";
    // A break belongs to the segment that starts at the flagged point. Flagging the first of two
    // points therefore leaves nothing to add, and flagging the middle point of BR01 drops its
    // second segment.
    allBroken.points[0].discontinuous = true;
    fx.seed("DES", {kRoad, broken, allBroken});
    // Without an option the length follows the slope: sqrt(2509) + sqrt(2516) = 100.2497. PLAN and
    // plan are both accepted, and each gives 50 + 50 for the unbroken string.
    EXPECT_EQ(fx.run("let,l=getlength(DES,MC10),p=getlength(DES,MC10,PLAN),"
                     "b=getlength(DES,BR01,plan),none=getlength(DES,BR02)\n"),
              "");
    EXPECT_EQ(fx.var("l"), "100.249663961411");
    EXPECT_EQ(fx.var("p"), "100");
    EXPECT_EQ(fx.var("b"), "50");
    EXPECT_EQ(fx.var("none"), "0");
}

// Unlike getdist, which returns codes, getlength stops the run. The variable then still reads as
// its own name.
TEST(GetLength, StopsTheRunForAModelOrStringNotThere) {
    for (const auto& [call, message] : std::vector<std::pair<std::string, std::string>>{
             {"getlength(NONE,MC10)", "The model NONE does not exist: getlength(NONE,MC10)"},
             {"getlength(DES,XX01)", "The model has no string XX01: getlength(DES,XX01)"}}) {
        EngineCompilerFixture fx;
        fx.seed("DES", {kRoad});
        EXPECT_EQ(FirstLine(fx.run("let,l=" + call + "\n")), message);
        EXPECT_EQ(fx.var("l"), "l");
    }
}

// A point with level -999 is skipped but still counted, so the lowest level of LV01 is at point 3
// and the highest at point 4. The result gives positions, not levels.
TEST(GetMinMax, FindsTheLowestAndHighestLevelSkippingPointsWithoutOne) {
    EngineCompilerFixture fx;
    fx.seed(
        "DES",
        {{"LV01",
          {{1000, 2000, 5, 0}, {1010, 2000, -999, 10}, {1020, 2000, 3, 20}, {1030, 2000, 7, 30}}},
         {"LV02", {{1000, 2000, -999, 0}, {1010, 2000, 4, 10}, {1020, 2000, 4, 20}}}});
    EXPECT_EQ(fx.run("let,a=getminmax(DES,LV01),b=getminmax(DES,lv02)\n"), "");
    EXPECT_EQ(fx.var("a"), "Pmin:     3,Pmax:     4");
    EXPECT_EQ(fx.var("b"), "Pmin:     2,Pmax:     2");  // ties keep the earlier point
    // The listing is a temporary file and must be gone after a successful query.
    EXPECT_FALSE(std::filesystem::exists(fx.project("tmpminmax.txt")));
}

// The query needs the engine while the print block is still open. Its request must neither end the
// block nor appear in it, so the file holds three lines with the answer in place. The levels 10,
// 13 and 9 put the lowest at point 3 and the highest at point 2.
TEST(GetMinMax, InsideAPrintBlockRunsItsRequestBesideTheBlock) {
    EngineCompilerFixture fx;
    fx.seed("DES", {kRoad});
    EXPECT_EQ(fx.run("print,levels.txt\n"
                     "first line\n"
                     "|getminmax(DES,MC10)|\n"
                     "last line\n"
                     "endprint\n"),
              "");
    EXPECT_EQ(ReadFile(fx.project("levels.txt")),
              "first line\r\nPmin:     3,Pmax:     2\r\nlast line\r\n");
}

TEST(GetMinMax, InsideAScriptBlockLeavesTheScriptWhole) {
    // Declared before the fixture, so the folder is set while the compiler is built and is
    // restored after it is destroyed.
    test::ScopedEnv programFiles{"ProgramFiles", "C:\\Program Files (x86)"};
    EngineCompilerFixture fx;
    fx.seed("DES", {kRoad});
    const std::filesystem::path acadFolder = fx.program.path() / "AutoCAD";
    std::filesystem::create_directories(acadFolder);
    std::filesystem::copy_file(std::string(LARKSPIRE_FIXTURE_DIR) + "/product-18.1.exe",
                               acadFolder / "acad.exe");
    fx.processes.processes.push_back({"acad.exe", (acadFolder / "acad.exe").string()});
    test::FakeAutoCad& acad = fx.cad.addAutoCad("AutoCAD.Application");
    acad.addDrawing();
    std::string played;
    // The script is read while the command is being handled, so the comparison uses what AutoCAD
    // would play at that moment and not what the file holds after the run.
    acad.onCommand = [&](test::FakeAcadDrawing&, const std::string&) {
        played = ReadFile(fx.project("tmpinput.scr"));
    };
    EXPECT_EQ(fx.run("script\nZOOM,E\nTEXT,|getminmax(DES,MC10)|\nLINE\nendscript\n"), "");
    // A query that cut the block in two would send a second command.
    ASSERT_EQ(acad.commands.size(), 1u);  // played once, as a whole
    EXPECT_EQ(played, "ZOOM,E\r\nTEXT,Pmin:     3,Pmax:     2\r\nLINE\r\n");
}

TEST(GetMinMax, AStoppedRunNeverReadsAnOlderListing) {
    EngineCompilerFixture fx;
    fx.seed("DES", {kRoad});
    // What an earlier request left behind: it must not be taken for this string's answer.
    WriteFile(fx.project("tmpminmax.txt"),
              "080,MC10\r\n       1.000       1.000       1.000\r\n       0.000       0.000\r\n");
    // The listing left behind is well formed and would give an answer if it were read. The string
    // asked for does not exist, so the request itself must stop the run.
    const std::string message = fx.run("let,g_r=getminmax(DES,XX01)\n");
    EXPECT_EQ(FirstLine(message), fx.compiler->text("Messages.s5"));
    EXPECT_NE(message.find("XX01"), std::string::npos) << message;
    EXPECT_EQ(fx.var("g_r"), "g_r");
    // The older listing is removed although the request failed, so a later query cannot pick it up
    // either.
    EXPECT_FALSE(std::filesystem::exists(fx.project("tmpminmax.txt")));
}

TEST(GetMinMax, ACompileWithoutARunShowsTheRequestAndLeavesTheValueEmpty) {
    EngineCompilerFixture fx;
    fx.seed("DES", {kRoad});
    WriteFile(fx.project("tmpminmax.txt"), "an older listing\r\n");
    std::string handed;
    PreviewRun preview([&](const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            handed += line + "\n";
        }
    });
    fx.compiler->setTarget(preview);
    EXPECT_EQ(fx.run("let,g_r=getminmax(DES,MC10)\n"), "");
    EXPECT_EQ(fx.var("g_r"), "");
    EXPECT_NE(handed.find("081,MC10\n"), std::string::npos) << handed;
    EXPECT_NE(handed.find("   Compile only: the engine wrote no listing tmpminmax.txt"),
              std::string::npos)
        << handed;
    EXPECT_EQ(ReadFile(fx.project("tmpminmax.txt")), "an older listing\r\n");
}

TEST(Each, ListsTheLabelsThatMatchAPaddedPattern) {
    EngineCompilerFixture fx;
    fx.seed("DES", {{"M001", kEdge.points},
                    {"MA12", kEdge.points},
                    {"N001", kEdge.points},
                    {"A1B2", kEdge.points},
                    {"B1C3", kEdge.points},
                    {"C1D4", kEdge.points}});
    EXPECT_EQ(fx.run("let,m=each(DES,m)\n"), "");
    EXPECT_EQ(fx.var("m"), "each0000002");
    EXPECT_EQ(fx.compiler->eachList, (std::vector<std::string>{"M001", "MA12"}));

    EXPECT_EQ(fx.run("let,ab=each(DES,[AB]1)\n"), "");
    EXPECT_EQ(fx.var("ab"), "each0000002");
    EXPECT_EQ(fx.compiler->eachList, (std::vector<std::string>{"A1B2", "B1C3"}));

    // A "*" matches any rest: no padding after it.
    EXPECT_EQ(fx.run("let,tail=each(DES,\"*01\")\n"), "");
    EXPECT_EQ(fx.compiler->eachList, (std::vector<std::string>{"M001", "N001"}));
    EXPECT_EQ(fx.run("let,tail=each(DES,??01)\n"), "");
    EXPECT_EQ(fx.compiler->eachList, (std::vector<std::string>{"M001", "N001"}));

    EXPECT_EQ(fx.run("let,none=each(DES,Q)\n"), "");
    EXPECT_EQ(fx.var("none"), "each0000000");
    EXPECT_TRUE(fx.compiler->eachList.empty());
}

TEST(Each, AMissingModelStopsTheRunAndLeavesNoEarlierList) {
    EngineCompilerFixture fx;
    fx.seed("DES", {{"M001", kEdge.points}});
    EXPECT_EQ(fx.run("let,m=each(DES,M)\n"), "");
    ASSERT_EQ(fx.compiler->eachList.size(), 1u);
    EXPECT_EQ(FirstLine(fx.run("let,m=each(NONE,M)\n")),
              "The model NONE does not exist: each(NONE,M)");
    EXPECT_TRUE(fx.compiler->eachList.empty());
}

TEST(Each, DrivesARepeatBlockOverTheLabels) {
    EngineCompilerFixture fx;
    // N001 stands between the two matches, so the loop has to skip it and still take M001 before
    // M002.
    fx.seed("DES", {{"M001", kEdge.points}, {"N001", kEdge.points}, {"M002", kRoad.points}});
    WriteFile(fx.project("lengths.lkm"),
              "repeat\nlet,g_all=g_all&each&\"=\"&getlength(DES,each,plan)&\";\"\nendrepeat\n");
    // g_all is emptied first because an unset name would put its own text at the front of the
    // result. The bars evaluate each before the insert, so the block receives the count text and
    // repeats over the stored list. Inside it, each stands for the current label, and the
    // getlength calls must not disturb that list. Both strings are 100 long in plan.
    EXPECT_EQ(fx.run("let,g_all=\ninsert,lengths\nrepeat=|each(DES,M)|\n"), "");
    EXPECT_EQ(fx.var("g_all"), "M001=100;M002=100;");
}

}  // namespace
}  // namespace lark

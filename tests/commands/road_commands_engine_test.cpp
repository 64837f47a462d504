// The road commands compiled from a source and run in the embedded engine: what they leave
// in the models, not only the lines they write.

#include <gmock/gmock.h>

#include <filesystem>

#include "commands/pls_function.h"
#include "commands/road_commands.h"
#include "commands/superelevation_run.h"
#include "compiler/apply_one_file.h"
#include "compiler/compiler.h"
#include "compiler/variable_stage.h"
#include "compiler/variables.h"
#include "foundation/path_separator.h"
#include "functions/builtin_functions.h"
#include "hosts/engine_fixture.h"

namespace lark::test {
namespace {

using ::testing::HasSubstr;

class RoadCommandTest : public EngineTest {
  protected:
    RoadCommandTest() {
        std::filesystem::copy_file(std::string(LARKSPIRE_DATA_DIR) + "/Larkspire.ini",
                                   program.file("Larkspire.ini"));
        session.programDir = program.str();
        session.settingsIniPath = program.file("Larkspire.ini");
        session.languageFilePath = EnglishLanguageFile();
        session.texts = LanguageTexts(session.languageFilePath);
        session.projectDir = mx->projectFolder() + kPathSeparator;
        session.saveSepPrefix = "compiled_";
        compiler = std::make_unique<Compiler>(session, hosts);
        RegisterBuiltinFunctions(compiler->functions);
        RegisterRoadCommands(compiler->commands);
        RegisterPlsFunction(compiler->functions);
    }
    void runSource(const std::vector<std::string>& lines) {
        std::string source;
        for (const std::string& line : lines) {
            source += line + "\r\n";
        }
        WriteFile(project("inputs/road.lkf"), source);
        mx->modelCommand("dele", {"road"});
        compiler->clearFailure();
        ApplyOneFile(*compiler, project("inputs/road.lkf"));
    }
    // A model with a geometry string, its master string and an edge 3.5 to each side.
    std::vector<std::string> road() {
        return {"moss",
                "crea,road",
                "geni,road",
                "080,GC01",
                PointLine(1000, 500, 100, 0),
                PointLine(1100, 500, 100, 0),
                kTerminator,
                "080,MC01,GC01",
                PointLine(1000, 500, 100, 0),
                PointLine(1050, 500, 100, 50),
                PointLine(1100, 500, 100, 100),
                kTerminator,
                "080,E01L",
                PointLine(1000, 503.5, 0, 0),
                PointLine(1100, 503.5, 0, 0),
                kTerminator,
                "080,E01R",
                PointLine(1000, 496.5, 0, 0),
                PointLine(1100, 496.5, 0, 0),
                kTerminator,
                "999"};
    }
    std::vector<std::string> with(std::vector<std::string> lines,
                                  const std::vector<std::string>& more) {
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    }

    // The order of these members matters: hosts is initialised from the engine of the base class
    // and from the three fakes above it. Destruction runs in reverse, so the compiler goes before
    // the session and the hosts it was given.
    FakeRegistry registry;
    FakeProcessTable processes;
    AbsentCadHost cad;
    Session session;
    Hosts hosts{*mx, registry, processes, cad};
    // Held by pointer because it can be built only after the constructor body has filled the
    // session.
    std::unique_ptr<Compiler> compiler;
};

TEST_F(RoadCommandTest, LabelMoveCopiesTheStringsWithTheirLabelsPermuted) {
    runSource(
        with(road(), {"labelmove,road,copy", "order=4321", "## the C01 strings", "?C01", "end"}));
    ASSERT_EQ(compiler->status().stopRun, 0) << compiler->status().runMessage;
    const auto geometry = string("copy", "10CG");
    const auto master = string("copy", "10CM");
    ASSERT_TRUE(geometry && master);
    EXPECT_EQ(master->partner, "10CG");
    EXPECT_EQ(xs("copy", "10CG"), xs("road", "GC01"));
    EXPECT_EQ(xs("copy", "10CM"), (std::vector<double>{1000, 1050, 1100}));
    EXPECT_EQ(master->points[1].chainage, 50);
    EXPECT_FALSE(string("copy", "E01L"));
    EXPECT_TRUE(string("road", "GC01"));  // the source model keeps its strings
    EXPECT_FALSE(std::filesystem::exists(project("tmplabelmove.txt")));
}

TEST_F(RoadCommandTest, LabelMoveInsideAPrintBlockRunsBesideIt) {
    runSource(with(road(), {"print,moved.txt", "before", "labelmove,road,copy", "order=4321",
                            "?C01", "end", "after", "endprint"}));
    ASSERT_EQ(compiler->status().stopRun, 0) << compiler->status().runMessage;
    EXPECT_TRUE(string("copy", "10CG"));
    const std::string printed = ReadFile(project("moved.txt"));
    EXPECT_THAT(printed, ::testing::StartsWith("before\r\n"));
    EXPECT_THAT(printed, ::testing::EndsWith("after\r\n"));
    for (const char* mx : {"over,", "geni,", "019,", "081", "080,"}) {
        EXPECT_THAT(printed, ::testing::Not(HasSubstr(mx)));
    }
}

TEST_F(RoadCommandTest, LabelMoveRefusesWhatWouldLoseAString) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* message;
    };
    const Case cases[] = {
        {"two digits alike",
         {"labelmove,road,copy", "order=1123", "?C01", "end"},
         "an order of the four digits 1 to 4, each once, not \"1123\""},
        {"a label the target has",
         {"labelmove,road,road", "order=1234", "E01L", "end"},
         "the model road already has a string E01L"},
        {"no end", {"labelmove,road,copy", "order=1234", "E01L"}, "has no line \"end\""},
    };
    for (const Case& c : cases) {
        mx->modelCommand("dele", {"copy"});
        runSource(with(road(), c.lines));
        EXPECT_EQ(compiler->status().stopRun, 1) << c.name;
        EXPECT_THAT(compiler->status().runMessage, HasSubstr(c.message)) << c.name;
        EXPECT_FALSE(mx->modelExists("copy")) << c.name;
    }
}

TEST_F(RoadCommandTest, SuperelevationDesignsTheLanesInTheEngine) {
    runSource(with(road(), {"superelevation,road",
                            "mast=MC01,subrL=MC01,subrR=MC01,laneL=E01L,laneR=E01R,emer=no", "e,^",
                            "u,^", "end"}));
    ASSERT_EQ(compiler->status().stopRun, 0) << compiler->status().runMessage;
    for (const char* edge : {"E01L", "E01R"}) {
        const auto lane = string("road", edge);
        ASSERT_TRUE(lane) << edge;
        for (const MxPoint& point : lane->points) {
            EXPECT_NEAR(point.z, 100 - 0.025 * 3.5, 1e-6) << edge;
        }
    }
    EXPECT_EQ(xs("road", "MC01"), (std::vector<double>{1000, 1050, 1100}));  // no 026 line
    EXPECT_THAT(SuperelevationReports(compiler->commands), HasSubstr("mast= MC01\n"));
    EXPECT_THAT(SuperelevationReports(compiler->commands),
                HasSubstr("      0.0000\n    100.0000\nend\n"));
}

TEST_F(RoadCommandTest, SuperelevationLeavesTheModelOfItsLineAsTheReferenceModel) {
    runSource(with(road(), {"superelevation,road",
                            "mref=\"other\",mast=MC01,subrL=MC01,subrR=MC01,laneL=E01L,laneR=E01R,"
                            "emer=no",
                            "e,^", "u,^", "end"}));
    ASSERT_EQ(compiler->status().stopRun, 0) << compiler->status().runMessage;
    EXPECT_EQ(LookupVariable(*compiler, "mref"), "road");
}

TEST_F(RoadCommandTest, SuperelevationPutsTheRunoffIntoTheMasterString) {
    runSource(with(road(), {"superelevation,road",
                            "mast=MC01,subrL=MC01,subrR=MC01,laneL=E01L,laneR=E01R,emer=no",
                            "0,^,2.5", "100,/,4", "end"}));
    ASSERT_EQ(compiler->status().stopRun, 0) << compiler->status().runMessage;
    // The right side turns at 0 - 2 * (-0.025) * 100 / 0.065.
    const auto master = string("road", "MC01");
    ASSERT_TRUE(master);
    ASSERT_EQ(master->points.size(), 4u);
    EXPECT_NEAR(master->points[2].chainage, 76.9231, 1e-4);
    const auto right = string("road", "E01R");
    ASSERT_TRUE(right);
    EXPECT_NEAR(right->points.front().z, 100 - 0.025 * 3.5, 1e-6);
    EXPECT_NEAR(right->points.back().z, 100 + 0.04 * 3.5, 1e-6);
    const auto left = string("road", "E01L");
    EXPECT_NEAR(left->points.back().z, 100 - 0.04 * 3.5, 1e-6);
}

TEST_F(RoadCommandTest, SuperelevationStopsWithoutItsMasterOrItsEnd) {
    runSource(with(
        road(), {"superelevation,road", "mast=XC01,subrL=MC01,subrR=MC01", "e,^", "u,^", "end"}));
    EXPECT_EQ(compiler->status().stopRun, 1);
    EXPECT_THAT(compiler->status().runMessage, HasSubstr("needs the master string XC01"));
    runSource(with(road(), {"superelevation,road", "mast=MC01,subrL=MC01,subrR=MC01", "0,^"}));
    EXPECT_EQ(compiler->status().stopRun, 1);
    EXPECT_THAT(compiler->status().runMessage,
                HasSubstr("superelevation command has no line \"end\""));
}

}  // namespace
}  // namespace lark::test

namespace lark::test {
namespace {

// A point line of the default format 8F12.3,4A4 with the label of the string the section
// point lies on in the first text column.
std::string SectionPoint(double offset, const char* label) {
    // Eight numbers of twelve columns fill 96 columns. The point line covers the first four
    // numbers and 48 blanks the rest, so the label starts in column 97. The offset moves the point
    // in x and is also its fourth number.
    return PointLine(2000 + offset, 100, 90, offset) + std::string(48, ' ') + label;
}

// X001 has points 1 apart, with P labels outside and E labels inside. X002 has E labels only, and
// its segments are 2.5 and 2.6 long, one on each side of the limit used with dist.
std::vector<std::string> Sections() {
    return {"moss",
            "crea,sect",
            "geni,sect",
            "080,X001",
            SectionPoint(0, "P001"),
            SectionPoint(1, "E001"),
            SectionPoint(2, "E002"),
            SectionPoint(3, "E003"),
            SectionPoint(4, "P002"),
            kTerminator,
            "080,X002",
            SectionPoint(0, "E001"),
            SectionPoint(2.5, "E002"),
            SectionPoint(5.1, "E003"),
            kTerminator,
            "999"};
}

// Gives the labels in point order, with a bar after the label of a point where the string is
// broken, so one comparison covers both labels and gaps. The string must exist, since it is
// dereferenced without a check.
std::vector<std::string> PointLabels(const std::optional<MxString>& string) {
    std::vector<std::string> labels;
    for (const MxPoint& point : string->points) {
        labels.push_back(point.texts[0] + (point.discontinuous ? "|" : ""));
    }
    return labels;
}

TEST_F(RoadCommandTest, TrimSectionCutsTheMatchingSegmentsInTheEngine) {
    mx->modelCommand("dele", {"sect"});
    runSource(with(Sections(), {"trimsection,sect", "inic=\"X00?\",mask1=\"E  \""}));
    ASSERT_EQ(compiler->status().stopRun, 0) << compiler->status().runMessage;
    const auto first = string("sect", "X001");
    ASSERT_TRUE(first);
    // The cut between the two kept ends leaves the string broken after E001.
    EXPECT_EQ(PointLabels(first), (std::vector<std::string>{"P001", "E001|", "E003", "P002"}));
    // Every segment of X002 matches, and the cut reaches both ends: the string goes.
    EXPECT_FALSE(string("sect", "X002"));
    EXPECT_FALSE(std::filesystem::exists(project("tmptrimsect.txt")));
}

TEST_F(RoadCommandTest, TrimSectionKeepsSegmentsUpToTheDistance) {
    mx->modelCommand("dele", {"sect"});
    runSource(with(Sections(), {"trimsection,sect", "inic=\"X002\",dist=2.5"}));
    ASSERT_EQ(compiler->status().stopRun, 0) << compiler->status().runMessage;
    EXPECT_EQ(PointLabels(string("sect", "X002")), (std::vector<std::string>{"E001", "E002"}));
    EXPECT_EQ(string("sect", "X001")->points.size(), 5u);
}

}  // namespace
}  // namespace lark::test

namespace lark::test {
namespace {

TEST_F(RoadCommandTest, PlsDrawsTheDiagramIntoTheDrawingBeingEnhanced) {
    std::filesystem::copy_file(std::string(LARKSPIRE_FIXTURE_DIR) + "/commands/tmplongsuperL.txt",
                               project("tmplongsuperL.txt"));
    runSource({"moss", "enha,long", "999", "let,r=pls(\"L\",0,10,50,20,1,3,\"\")"});
    ASSERT_EQ(compiler->status().stopRun, 0) << compiler->status().runMessage;
    const auto drawing = mx->store().findDrawing("long");
    ASSERT_TRUE(drawing);
    EXPECT_EQ(mx->store().drawingElements(*drawing).size(), 3u);
    EXPECT_EQ(*VariableStage::of(*compiler).varTable.find("r"), "0");
    EXPECT_EQ(*VariableStage::of(*compiler).varTable.find("Lxfall"), "0.02857");
    EXPECT_EQ(*VariableStage::of(*compiler).varTable.find("Lzdiff"), "0.10000");
}

TEST_F(RoadCommandTest, PlsRefusesAnUnknownSideAndAMissingListing) {
    runSource({"let,r=pls(\"../x\",0,10,50,20,1,3,\"\")"});
    EXPECT_EQ(compiler->status().stopRun, 1);
    runSource({"let,r=pls(\"R\",0,10,50,20,1,3,\"\")"});
    EXPECT_EQ(compiler->status().stopRun, 1);
    EXPECT_THAT(compiler->status().runMessage, HasSubstr("tmplongsuperR.txt for the pls command"));
}

}  // namespace
}  // namespace lark::test

namespace lark::test {
namespace {

TEST_F(RoadCommandTest, PlsReadsTheListingTheEngineWritesForIt) {
    runSource(with(road(), {"over," + project("tmplongsuperL.txt") + ",genio", "geni,road",
                            "086,MC01,MC01,E01L", "999", "over,,genio", "enha,long", "999",
                            "let,r=pls(\"L\",0,0,100,0,1,3,\"\")"}));
    ASSERT_EQ(compiler->status().stopRun, 0) << compiler->status().runMessage;
    const auto listing = SplitLines(ReadFile(project("tmplongsuperL.txt")));
    ASSERT_GE(listing.size(), 5u);
    EXPECT_EQ(listing[2], "     0.000       2");
    EXPECT_EQ(listing[3], std::string(10, ' ') + "   0.000 100.000   3.500   0.000");
    EXPECT_EQ(listing[8], "999999.999       0");
    const auto drawing = mx->store().findDrawing("long");
    ASSERT_TRUE(drawing);
    EXPECT_EQ(mx->store().drawingElements(*drawing).size(), 2u);
    EXPECT_EQ(*VariableStage::of(*compiler).varTable.find("Lzdiff"), "100.00000");
    EXPECT_EQ(*VariableStage::of(*compiler).varTable.find("Lxfall"), "28.57143");
}

}  // namespace
}  // namespace lark::test

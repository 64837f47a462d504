// A source of ordinary MX lines compiled and run against the embedded engine, as a user
// without MX runs one: it stores strings, edits, designs, draws and lists them, and a line
// that names a missing string stops the run with the engine's reason.

#include <gmock/gmock.h>

#include "compiler/apply_one_file.h"
#include "compiler/compiler.h"
#include "foundation/path_separator.h"
#include "functions/builtin_functions.h"
#include "hosts/engine_fixture.h"

namespace lark::test {
namespace {

using ::testing::HasSubstr;

class EngineRunTest : public EngineTest {
  protected:
    EngineRunTest() {
        session.programDir = program.str();
        session.settingsIniPath = program.file("Larkspire.ini");
        session.languageFilePath = EnglishLanguageFile();
        session.texts = LanguageTexts(session.languageFilePath);
        session.projectDir = mx->projectFolder() + kPathSeparator;
        session.saveSepPrefix = "compiled_";
        compiler = std::make_unique<Compiler>(session, hosts);
        RegisterBuiltinFunctions(compiler->functions);
    }
    // Writes the source into the inputs folder and compiles and runs it.
    void runSource(const std::vector<std::string>& lines) {
        std::string source;
        for (const std::string& line : lines) {
            source += line + "\r\n";
        }
        WriteFile(project("inputs/road.lkf"), source);
        compiler->clearFailure();
        ApplyOneFile(*compiler, project("inputs/road.lkf"));
    }

    FakeRegistry registry;
    FakeProcessTable processes;
    AbsentCadHost cad;
    Session session;
    // Members are initialised in the order they are declared: the three objects above must come
    // first, and the base class must already have created mx, since it is dereferenced here.
    Hosts hosts{*mx, registry, processes, cad};
    // Declared last, so it is destroyed before the session and hosts it was built from.
    std::unique_ptr<Compiler> compiler;
};

TEST_F(EngineRunTest, SourceStoresEditsDesignsDrawsAndListsStrings) {
    runSource({
        "## a road from ordinary MX lines",
        "moss",
        "crea,road",
        "geni,road",
        "080,GC01",
        PointLine(1000, 500, 110, 0),
        PointLine(1010, 500, 111, 0),
        PointLine(1020, 500, 112, 0),
        kTerminator,
        "080,E001",
        PointLine(1000, 503.5, 0, 0),
        PointLine(1020, 503.5, 0, 0),
        kTerminator,
        "999",
        "edit,road",
        "029,GC01",
        "026,3=MC01,5=15",
        "999",
        "desi,road",
        "131,MC01,MC01,E001,,0,,-0.02,20,,-0.02",
        "999",
        "enha,long",
        "805,2",
        "882,3=S001,5=0,0,,20,2",
        "999",
        "over,road.lis,genio",
        "geni,road",
        "001format(8f12.3,4a4)",
        "019,?C01,4=1",
        "019,4=-1",
        "081",
        "999",
        "over,,genio",
        "disp",
    });
    ASSERT_EQ(compiler->status().stopRun, 0) << compiler->status().runMessage;
    EXPECT_FALSE(mx->modelExists(Compiler::kFlagModel));
    EXPECT_EQ(xs("road", "MC01"), (std::vector<double>{1000, 1010, 1015, 1020}));
    const auto edge = string("road", "E001");
    EXPECT_NEAR(edge->points[0].z, 110 - 0.02 * 3.5, 1e-9);
    EXPECT_NEAR(edge->points[1].z, 112 - 0.02 * 3.5, 1e-9);
    EXPECT_EQ(mx->store().drawingElements(*mx->store().findDrawing("long")).size(), 1u);
    const auto listing = SplitLines(ReadFile(project("road.lis")));
    ASSERT_EQ(listing.size(), 13u);
    EXPECT_EQ(listing[0], "GENIO listing of model road");
    EXPECT_EQ(listing[1], "080,GC01");
    EXPECT_EQ(listing[6], "080,MC01,GC01");
    const std::string noMore = PointLine(0, 0, 0, 0) + std::string(16, ' ');
    EXPECT_EQ(listing[9], PointLine(1015, 500, 111.5, 15) + noMore);
    EXPECT_EQ(listing[11], PointLine(0, 0, 0, 0) + noMore);
    EXPECT_EQ(listing[12], "999");
}

TEST_F(EngineRunTest, LineNamingAMissingStringStopsTheRunWithTheEngineReason) {
    runSource({"crea,road", "edit,road", "031,3=NONE", "999", "crea,never"});
    ASSERT_EQ(compiler->status().stopRun, 1);
    EXPECT_EQ(compiler->status().runMessage,
              compiler->text("Messages.s5") +
                  "\nThe engine refused line 4 of the compiled input, \"031,3=NONE\": string "
                  "NONE does not exist in model \"road\"\nfrom road.lkf line 3");
    EXPECT_TRUE(mx->modelExists(Compiler::kFlagModel));
    EXPECT_TRUE(mx->modelExists("road"));
    EXPECT_FALSE(mx->modelExists("never"));
    EXPECT_THAT(ReadFile(mx->runReportPath()),
                HasSubstr("Line 4: 031,3=NONE\r\nReason: string NONE does not exist in model "
                          "\"road\"\r\n"));
}

// A refused line is named by its number in the piece the engine ran and by the source
// line it came from, through every insert, repetition and data line above it.
struct StopCase {
    const char* name;
    std::vector<std::pair<std::string, std::vector<std::string>>> files;  // t1.lkf first
    std::string stop;    // the engine's stop, line and reason
    std::string origin;  // where the line came from
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class EngineStopOrigins : public EngineRunTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(EngineStopOrigins, NameTheSourceLineOfTheRefusedLine) {
    const StopCase& c = GetParam();
    for (const auto& [name, lines] : c.files) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        WriteFile(project("inputs/" + name), text);
    }
    ApplyOneFile(*compiler, project("inputs/t1.lkf"));
    EXPECT_EQ(compiler->status().runMessage,
              compiler->text("Messages.s5") + "\n" + c.stop + "\n" + c.origin);
    EXPECT_THAT(ReadFile(mx->runReportPath()), HasSubstr("Source: " + c.origin + "\r\n"));
}

const std::string kBadVerb = "\"badverb,1,2\": unknown command \"badverb\"";

INSTANTIATE_TEST_SUITE_P(
    Places, EngineStopOrigins,
    ::testing::Values(
        StopCase{"MainSource",
                 {{"t1.lkf", {"crea,road", "badverb,1,2"}}},
                 "The engine refused line 3 of the compiled input, " + kBadVerb,
                 "from t1.lkf line 2"},
        StopCase{"ModuleTwoInsertsDeep",
                 {{"t1.lkf", {"moss", "insert,a."}},
                  {"a.lkm", {"insert,b", "x=1"}},
                  {"b.lkm", {"moss", "badverb,1,2"}}},
                 "The engine refused line 4 of the compiled input, " + kBadVerb,
                 "from b.lkm line 2, inserted from a.lkm line 1, inserted from t1.lkf line 2"},
        StopCase{"SeventhRepetition",
                 {{"t1.lkf", {"moss", "moss", "insert,sub", "repeat=9"}},
                  {"sub.lkm",
                   {"repeat", "if count=7 then v=badverb else v=moss", "|v|,1,2", "endrepeat"}}},
                 "The engine refused line 10 of the compiled input, " + kBadVerb,
                 "from sub.lkm line 3 (repetition 7), inserted from t1.lkf line 3"},
        StopCase{"ThirdDataLineOfASingleLoop",
                 {{"t1.lkf", {"insert,sub", "repeat=single", "moss", "moss", "badverb", "end"}},
                  {"sub.lkm", {"repeat", "|f1|,1,2", "endrepeat"}}},
                 "The engine refused line 4 of the compiled input, " + kBadVerb,
                 "from sub.lkm line 2 (repetition 3, data from t1.lkf line 5), inserted from "
                 "t1.lkf line 1"},
        StopCase{
            "PieceAfterAPrintBlock",
            {{"t1.lkf", {"moss", "print,list.txt", "text", "endprint", "moss", "badverb,1,2"}}},
            "The engine refused line 3 of the compiled input, " + kBadVerb,
            "from t1.lkf line 6"},
        StopCase{"PieceBeforeAScriptBlock",
                 {{"t1.lkf", {"moss", "badverb,1,2", "script", "line 0,0", "endscript"}}},
                 "The engine refused line 3 of the compiled input, " + kBadVerb,
                 "from t1.lkf line 2"},
        StopCase{"AfterReset",
                 {{"t1.lkf", {"#a=1", "reset", "moss", "badverb,1,2"}}},
                 "The engine refused line 3 of the compiled input, " + kBadVerb,
                 "from t1.lkf line 4"}));

// The engine's database, its journal files and the run report are the program's own: a
// print block that names one stops the run, and the models stay readable.
TEST_F(EngineRunTest, APrintBlockNeverOverwritesTheEnginesFiles) {
    runSource({"crea,kept"});
    ASSERT_EQ(compiler->status().stopRun, 0) << compiler->status().runMessage;
    for (const std::string name : {"project.mxdb", "PROJECT.MXDB", "project.mxdb-journal",
                                   "project.mxdb-wal", "project.mxdb-shm", "run-report.txt"}) {
        runSource({"print," + name, "garbage", "endprint"});
        EXPECT_EQ(
            compiler->status().runMessage.rfind(compiler->text("Output.printOwnFile", name), 0), 0u)
            << compiler->status().runMessage;
    }
    runSource({"crea,after"});
    EXPECT_EQ(compiler->status().stopRun, 0) << compiler->status().runMessage;
    EXPECT_TRUE(mx->modelExists("kept"));
    EXPECT_TRUE(mx->modelExists("after"));
}

}  // namespace
}  // namespace lark::test

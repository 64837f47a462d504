#include <gtest/gtest.h>

#include "foundation/language.h"
#include "foundation/path_separator.h"
#include "hosts/engine_fixture.h"
#include "quicklong/core/draw_long_section.h"

namespace lark {
namespace {

using Outcome = LongSectionDrawResult::Outcome;

class DrawLongSectionTest : public test::EngineTest {
  protected:
    DrawLongSectionTest() {
        runOk({"geni,Road", "080,AB12", test::PointLine(1000, 1000, 100, 0),
               test::PointLine(1100, 1000, 101, 100), test::PointLine(1200, 1050, 99, 211.803),
               test::kTerminator, "080,GL01", test::PointLine(1000, 1001, 98, 0),
               test::PointLine(1200, 1051, 97, 200), test::kTerminator, "999"});
        runOk({"geni,tri", "080,TR01", test::PointLine(1000, 1010, 95, 0),
               test::PointLine(1200, 1010, 96, 0), test::kTerminator, "999"});
        document.set("Mref", "Road");
        document.set("Geom", "ab12");
        document.set("Trph", "GL01");
    }
    LongSectionDrawResult draw() {
        const LongSectionDrawSetup setup{*mx,
                                         texts,
                                         program.str(),
                                         mx->projectFolder() + kPathSeparator,
                                         [this](const std::string& entry) {
                                             entries.push_back(entry);
                                             sources.push_back(test::ReadFile(entry));
                                             stringsDuringRun = mx->dataStringLabels("road");
                                             return runMessage;
                                         },
                                         [this](const std::string& text) { status = text; }};
        return DrawLongSection(setup, document);
    }

    LanguageTexts texts{test::EnglishLanguageFile()};
    LkdDocument document = LkdDocument::Defaults();
    // What the pretended run reports: empty means it went through, a text means it stopped with
    // that message.
    std::optional<std::string> runMessage;
    std::vector<std::string> entries;
    std::vector<std::string> sources;
    // Holds the names from the latest run alone, whereas entries and sources grow with every run.
    std::vector<std::string> stringsDuringRun;
    std::string status;
};

TEST_F(DrawLongSectionTest, DrawCreatesTheMasterStringOnceAndRunsTheSource) {
    const LongSectionDrawResult result = draw();
    ASSERT_EQ(result.outcome, Outcome::Drawn) << result.message;
    EXPECT_EQ(result.drawingName, "longdraw");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], InFolder(mx->projectFolder(), "tmpQuickLong.lkf"));
    EXPECT_NE(sources[0].find("ql_master=\"mb12\",ql_ground=\"gl01\""), std::string::npos);
    EXPECT_NE(
        sources[0].find("insert," + InFolder(program.str(), "QuickLong.lkm") + " [ql_main]\r\n"),
        std::string::npos);
    EXPECT_TRUE(mx->stringExists("road", "MB12"));
    EXPECT_EQ(status, "Ready");
    ASSERT_EQ(draw().outcome, Outcome::Drawn);  // the second draw finds the master string
    EXPECT_EQ(sources[1], sources[0]);
}

TEST_F(DrawLongSectionTest, ChecksStopDrawBeforeAnythingIsWritten) {
    const struct {
        const char* key;
        const char* value;
        const char* message;
        const char* focus;
    } cases[] = {
        {"Mref", "", "Messages5.s5", "Mref"},     {"Geom", "ab1", "Messages5.s6", "Geom"},
        {"Geom", "zz99", "Messages5.s6", "Geom"}, {"Trph", "NONE", "Messages5.s12", "Trph"},
        {"gr2", "-1", "Messages5.s7", "Mtri"},    {"gr3", "-1", "Messages5.s10", "Mgro"},
        {"DPF", " ", "Messages5.s22", "DPF"},
    };
    for (const auto& c : cases) {
        const LkdDocument saved = document;
        document.set(c.key, c.value);
        const LongSectionDrawResult result = draw();
        EXPECT_EQ(result.outcome, Outcome::Refused) << c.key;
        EXPECT_EQ(result.message, texts.text(c.message)) << c.key;
        EXPECT_EQ(result.focusKey, c.focus) << c.key;
        document = saved;
    }
    document.set("gr2", "-1");
    document.set("Mtri", "nomodel");
    EXPECT_EQ(draw().message, texts.text("Messages5.s8"));
    document.set("Mtri", "tri");
    document.set("Tria", "TR99");
    EXPECT_EQ(draw().message, texts.text("Messages5.s9"));
    document.set("gr3", "-1");
    document.set("Mgro", "nomodel");
    EXPECT_EQ(draw().message, texts.text("Messages5.s11"));
    // A typed datum left empty names the box to fill, not "is not a number".
    document.set("gr1", "-1");
    document.set("datumAuto", "0");
    EXPECT_EQ(draw().message, texts.text("Messages5.s25", texts.text("Caption5.cdat"),
                                         texts.text("Caption5.caut")));
    EXPECT_EQ(draw().focusKey, "datum");
    document.set("datumAuto", "1");
    document.rows.push_back({"PK01", "1", 0, 5});
    EXPECT_EQ(draw().message, texts.text("Messages5.s20", "PK01"));
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(std::filesystem::exists(InFolder(mx->projectFolder(), "tmpQuickLong.lkf")));
}

TEST_F(DrawLongSectionTest, TheCutGroundStringLivesOnlyDuringTheRun) {
    document.set("gr2", "-1");
    document.set("Mtri", "tri");
    document.set("Tria", "TR01");
    document.set("XE", "150,5");
    runMessage = "the run stopped";
    const LongSectionDrawResult result = draw();
    EXPECT_EQ(result.outcome, Outcome::Stopped);
    EXPECT_EQ(result.message, "the run stopped");
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_NE(sources[0].find("ql_ground=\"0000\""), std::string::npos) << sources[0];
    EXPECT_NE(std::find(stringsDuringRun.begin(), stringsDuringRun.end(), "0000"),
              stringsDuringRun.end());
    EXPECT_FALSE(mx->stringExists("road", "0000"));  // deleted although the run stopped
}

TEST_F(DrawLongSectionTest, AGroundModelWithNoStringsGivesNoCutAndTheDrawStops) {
    runOk({"crea,empty"});
    document.set("gr3", "-1");
    document.set("Mgro", "empty");
    const LongSectionDrawResult result = draw();
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.message, texts.text("Messages5.s18"));
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(mx->stringExists("road", "0000"));
}

// An engine whose reference model has no free string name left.
class NoFreeNameMx : public EmbeddedMx {
  public:
    using EmbeddedMx::EmbeddedMx;
    std::string freeStringName(std::string_view, std::string_view) override { return ""; }
};

TEST_F(DrawLongSectionTest, NoFreeStringNameStopsDrawBeforeTheCut) {
    mx->closeSession();
    NoFreeNameMx full(program.str());
    full.openSession();
    document.set("gr2", "-1");
    document.set("Mtri", "tri");
    document.set("Tria", "TR01");
    const LongSectionDrawSetup setup{full,
                                     texts,
                                     program.str(),
                                     full.projectFolder() + kPathSeparator,
                                     [this](const std::string& entry) {
                                         entries.push_back(entry);
                                         return std::optional<std::string>();
                                     },
                                     {}};
    const LongSectionDrawResult result = DrawLongSection(setup, document);
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.message, texts.text("Messages5.s17"));
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(full.stringExists("road", ""));
    full.closeSession();
    mx->openSession();
}

}  // namespace
}  // namespace lark

// The earthwork fill: its listings, the figures of a cross-section, and the sheet it fills,
// against a fake spreadsheet.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "commands/earthwork_command.h"
#include "commands/earthwork_listings.h"
#include "compiler/variable_stage.h"
#include "support/spreadsheet_fixture.h"

namespace lark::test {
namespace {

using ::testing::HasSubstr;

// Checks the earthwork fill from its parts up to the whole command: first the reading of listing
// lines, then the lengths and widths computed from the points of one cross-section, then the
// filled sheet. The fill tests put variables into the compiler and listings into the project
// folder, run EarthworkToExcel, and look at a fake workbook, which also records the calls made and
// can refuse one. Listing lines end in CR LF, which is added here.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

TEST(EarthworkListings, VolumeDataLinesNeedTheirPointsAndANewChainage) {
    const std::string line = VolumeLine(100, 12.5, 0);
    // The second argument is the chainage of the line before, with a question mark when there is
    // none yet. A line that repeats that chainage does not count as data.
    EXPECT_TRUE(IsVolumeDataLine(line, "?"));
    EXPECT_FALSE(IsVolumeDataLine(line, "100.000"));
    EXPECT_FALSE(IsVolumeDataLine("header of the listing", "?"));
    // Chainage and figures come back as text with their three decimals, so chainages can be
    // compared as strings.
    EXPECT_EQ(VolumeChainage(line), "100.000");
    EXPECT_EQ(VolumeFirst(line), "12.500");
    EXPECT_EQ(VolumeSecond(line), "0.000");
}

TEST(EarthworkListings, AChainageMissingFromTheSectionsLeavesTheReaderWhereItWas) {
    TempDir dir;
    WriteFile(dir.file("sections.txt"),
              Lines({SectionHeader(100), SectionPointLine(-5, 10, "T001"),
                     SectionPointLine(5, 10, "T002"), "", SectionHeader(200),
                     SectionPointLine(0, 11, "T003"), ""}));
    ListingReader listing(dir.file("sections.txt"));
    // The search for 150 has to put the reader back; if it stayed at the end of the file, the
    // section at 200 could no longer be found.
    EXPECT_FALSE(FindSection(listing, "150.000"));
    const auto section = FindSection(listing, "200.000");
    ASSERT_TRUE(section);
    // Only the point under the header of 200 belongs here, not the two of 100 that were passed
    // over.
    ASSERT_EQ(section->size(), 1u);
    EXPECT_EQ((*section)[0].label, "T003");
    EXPECT_FLOAT_EQ((*section)[0].level, 11);
}

TEST(EarthworkListings, AMissingListingReadsAsEmpty) {
    TempDir dir;
    ListingReader listing(dir.file("none.txt"));
    EXPECT_TRUE(listing.empty());
    // Reading must not create the file.
    EXPECT_FALSE(std::filesystem::exists(dir.file("none.txt")));
}

// The code letter stands at position 1 of the label, counted from 1. T and F mark the formation, L
// the toe and A the ditch.
PointCodes Codes() {
    return PointCodes{1, 'T', 'F', 'L', 'A'};
}

TEST(EarthworkSection, FormationSlopeAndDitchLengthsOfBothSides) {
    // Left: formation to -5, slope down to the toe at -8, then the ditch (a ditch point at
    // -10) out to -12. Right: formation to 5, then slope.
    const std::vector<SectionPoint> points{
        {-12, 8, "X001"}, {-10, 7, "A001"}, {-8, 7, "L001"}, {-5, 9, "T001"},
        {0, 10, "T002"},  {5, 9, "F001"},   {9, 6, "X002"},
    };
    const auto figures = ComputeSection(points, Codes());
    ASSERT_TRUE(figures);
    // Left from (-5, 9) to the toe at (-8, 7), 3 across and 2 down, gives the root of 13; right
    // from (5, 9) to (9, 6), 4 across and 3 down, gives 5.
    EXPECT_FLOAT_EQ(figures->slopeLength, std::sqrt(13.0f) + 5);
    // From the toe level to -10 is 2; from there to (-12, 8) it is 2 across and 1 up, the root of
    // 5.
    EXPECT_FLOAT_EQ(figures->ditchLength, 2 + std::sqrt(5.0f));
    // From the first point to the last, 9 - -12.
    EXPECT_FLOAT_EQ(figures->sectionWidth, 21);
    EXPECT_FLOAT_EQ(figures->toeWidth, 9 - -8);  // no toe on the right: the last point
    // The mean of the levels at the two ends of the toe width: 7 at -8 and 6 at 9.
    EXPECT_FLOAT_EQ(figures->toeLevel, (7 + 6) / 2.0f);
    EXPECT_FLOAT_EQ(figures->formationWidth, 5 - -5);
}

TEST(EarthworkSection, WithoutADitchPointEverythingOffTheFormationIsSlope) {
    const std::vector<SectionPoint> points{
        {-9, 5, "X001"}, {-6, 6, "L001"},       {-3, 8, "X002"},
        {0, 10, "T001"}, {0.0005f, 20, "T002"},  // near-vertical: adds nothing
    };
    const auto figures = ComputeSection(points, Codes());
    ASSERT_TRUE(figures);
    EXPECT_FLOAT_EQ(figures->ditchLength, 0);
    // The toe at -6 does not end the slope when no ditch point follows. The pieces are 3 across
    // with 2, 2 and 1 in height, counted from the formation outwards.
    EXPECT_FLOAT_EQ(figures->slopeLength,
                    std::sqrt(9.0f + 4.0f) + std::sqrt(9.0f + 4.0f) + std::sqrt(9.0f + 1.0f));
}

class EarthworkFill : public SpreadsheetCompilerFixture, public ::testing::Test {
  protected:
    EarthworkFill() {
        book = &calc.addWorkbook(project("earthwork.ods"));
        FakeSheet& sheet = book->addSheet("original fm");
        sheet.visible = false;
        sheet.setText(10, 1, "row 10");
        sheet.setText(12, 1, "totals");
        calc.activeIndex = 0;
        Set("txt992", "ew992.txt");
        Set("txt992h0", "ew992h0.txt");
        Set("txt994", "ew994.txt");
        Set("id", "fm1");
        Set("ew_karakter", "1");
        Set("ew_t\xFCk\xF6r1", "t");
        Set("ew_t\xFCk\xF6r2", "F");
        Set("ew_r\xE9zs\xFBl\xE1"
            "b",
            "L");
        Set("ew_\xE1rok", "A");
    }
    void Volumes(const std::vector<std::string>& lines) {
        WriteFile(project("ew992.txt"), Lines(lines));
    }
    FakeSheet& Filled() { return *book->sheet("FM1"); }
    FakeWorkbook* book;
};

TEST_F(EarthworkFill, NewSheetFromTheTemplateWithRowsHeaderAndZeroMarks) {
    Set("fillmode", "new");
    Volumes({"listing header", VolumeLine(100, 12.5, 3), VolumeLine(100, 1, 1),
             VolumeLine(120, 0, 0), VolumeLine(140, 2, 0)});
    WriteFile(project("ew992h0.txt"), Lines({"", VolumeLine(100, 7, 8)}));
    EarthworkToExcel(*compiler);
    ASSERT_FALSE(compiler->stopped()) << compiler->status().runMessage;
    ASSERT_TRUE(book->sheet("FM1"));
    FakeSheet& sheet = Filled();
    EXPECT_TRUE(sheet.visible);
    EXPECT_FALSE(book->sheet("original fm")->visible);
    EXPECT_EQ(book->sheet("original fm (2)"), nullptr);
    // Three data lines: one copy of row 10 went in at row 11, the totals moved down.
    EXPECT_EQ(sheet.shown(11, 1), "row 10");
    EXPECT_EQ(sheet.shown(13, 1), "totals");
    EXPECT_EQ(sheet.cell(10, 11).kind, CellValue::Kind::Number);
    EXPECT_EQ(sheet.shown(10, 11), "100");
    EXPECT_EQ(sheet.shown(10, 12), "12.5");
    EXPECT_EQ(sheet.shown(10, 23), "7");  // W: the second listing
    EXPECT_EQ(sheet.shown(10, 24), "8");
    EXPECT_EQ(sheet.shown(11, 11), "120");
    for (int column : {17, 19, 21, 25}) {
        EXPECT_EQ(sheet.shown(11, column), "0") << column;
        EXPECT_EQ(sheet.shown(10, column), "") << column;
    }
    EXPECT_EQ(sheet.shown(12, 11), "140");
    // No cross-sections: their fields stay empty and (3, 10) says so.
    EXPECT_EQ(sheet.shown(10, 14), "");
    EXPECT_EQ(sheet.shown(3, 10), "0");
    EXPECT_EQ(sheet.shown(2, 10), "FM1");
    EXPECT_EQ(sheet.shown(2, 11).size(), std::string("09.03.27. 14:05").size());
    EXPECT_TRUE(book->automaticCalculation);
    EXPECT_EQ(calc.calls.front(), "Attach");
    EXPECT_FALSE(std::filesystem::exists(project("ew994.txt")));  // no file made
}

TEST_F(EarthworkFill, CrossSectionFieldsGoToTheirColumns) {
    Volumes({VolumeLine(100, 1, 2), VolumeLine(200, 1, 2)});
    WriteFile(project("ew994.txt"),
              Lines({SectionHeader(200), SectionPointLine(-4, 10, "T001"),
                     SectionPointLine(0, 10, "T002"), SectionPointLine(4, 10, "T003"), ""}));
    EarthworkToExcel(*compiler);
    ASSERT_FALSE(compiler->stopped()) << compiler->status().runMessage;
    FakeSheet& sheet = Filled();
    EXPECT_EQ(sheet.shown(10, 16), "");    // 100 has no section
    EXPECT_EQ(sheet.shown(11, 16), "8");   // P: the section's width
    EXPECT_EQ(sheet.shown(11, 20), "8");   // T: the formation width
    EXPECT_EQ(sheet.shown(11, 22), "10");  // V: the mean toe level
    EXPECT_EQ(sheet.shown(3, 10), "");
}

TEST_F(EarthworkFill, AmendFillsTheExistingSheetWhenItsRowsFit) {
    FakeSheet& existing = book->addSheet("FM1");
    existing.setNumber(10, 11, 1);
    existing.setNumber(11, 11, 2);
    existing.setText(12, 11, "totals");
    Volumes({VolumeLine(100, 1, 2), VolumeLine(200, 3, 4)});
    EarthworkToExcel(*compiler);
    ASSERT_FALSE(compiler->stopped()) << compiler->status().runMessage;
    EXPECT_EQ(Filled().shown(11, 11), "200");
    EXPECT_EQ(Filled().shown(12, 11), "totals");
    EXPECT_EQ(
        std::count(calc.calls.begin(), calc.calls.end(), "CopySheet original fm original fm (2)"),
        0);
}

TEST_F(EarthworkFill, AmendWithMoreLinesThanRowsStopsBeforeWriting) {
    FakeSheet& existing = book->addSheet("FM1");
    existing.setNumber(10, 11, 1);
    existing.setText(11, 11, "totals");
    Volumes({VolumeLine(100, 1, 2), VolumeLine(200, 3, 4)});
    EarthworkToExcel(*compiler);
    EXPECT_TRUE(compiler->stopped());
    EXPECT_THAT(compiler->status().runMessage, HasSubstr("FM1"));
    EXPECT_EQ(Filled().shown(11, 11), "totals");
    EXPECT_TRUE(book->automaticCalculation);
}

TEST_F(EarthworkFill, AMissingTemplateStopsAndTheUsersSheetStays) {
    Set("fillmode", "new");
    book->sheets.pop_front();  // no "original fm"
    book->addSheet("FM1").setText(1, 1, "user data");
    Volumes({VolumeLine(100, 1, 2)});
    EarthworkToExcel(*compiler);
    EXPECT_TRUE(compiler->stopped());
    EXPECT_THAT(compiler->status().runMessage, HasSubstr("original fm"));
    ASSERT_TRUE(book->sheet("FM1"));
    EXPECT_EQ(Filled().shown(1, 1), "user data");
    EXPECT_TRUE(book->automaticCalculation);
}

TEST_F(EarthworkFill, AFailedCallStopsTheRunNamingTheStepAndCalculationEndsAutomatic) {
    Volumes({VolumeLine(100, 1, 2), VolumeLine(200, 3, 4)});
    calc.failOn = "SetCellNumber";
    calc.failAfter = 1;
    EarthworkToExcel(*compiler);
    EXPECT_TRUE(compiler->stopped());
    EXPECT_THAT(compiler->status().runMessage,
                HasSubstr(compiler->text("Spreadsheet.stepWriteRows")));
    EXPECT_THAT(compiler->status().runMessage, HasSubstr("SetCellNumber refused"));
    EXPECT_TRUE(book->automaticCalculation);
}

TEST_F(EarthworkFill, NoSpreadsheetStopsTheRun) {
    calc.running = false;
    EarthworkToExcel(*compiler);
    EXPECT_TRUE(compiler->stopped());
    EXPECT_THAT(compiler->status().runMessage, HasSubstr(compiler->text("Messages.s8")));
}

TEST_F(EarthworkFill, SettingsThatAreUnsetOrLeadOutsideTheProjectStopBeforeAnything) {
    struct Case {
        const char* name;
        std::string setting;
        std::string value;
        std::string expected;
    };
    std::vector<Case> cases{
        {"unset listing", "txt992", "txt992", "txt992"},
        {"unset sheet", "id", "id", "id"},
        {"parent folder", "txt994", "../outside.txt", "../outside.txt"},
        {"parent folder written on Windows", "txt994", "..\\outside.txt", "..\\outside.txt"},
        {"absolute", "txt992h0", "/tmp/x.txt", "/tmp/x.txt"},
        {"rooted written on Windows", "txt992h0", "\\tmp\\x.txt", "\\tmp\\x.txt"},
        {"network share", "txt992", "\\\\server\\share\\x.txt", "\\\\server\\share\\x.txt"},
        {"drive or stream", "txt994", "C:x.txt", "C:x.txt"},
        {"control byte", "txt992", std::string("ew992.txt\0", 10), "ew992.txt\\x00"},
        {"the project folder itself", "txt994", ".", "(txt994)"},
    };
#ifdef _WIN32
    // A drive letter, with or without a root, names a place outside the project.
    cases.push_back({"drive", "txt994", "C:\\x.txt", "C:\\x.txt"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        compiler->clearFailure();
        Set("txt992", "ew992.txt");
        Set("txt992h0", "ew992h0.txt");
        Set("txt994", "ew994.txt");
        Set("id", "fm1");
        VariableStage::of(*compiler).varTable.assign(c.setting, c.value);
        calc.calls.clear();
        EarthworkToExcel(*compiler);
        EXPECT_TRUE(compiler->stopped());
        EXPECT_THAT(compiler->status().runMessage, HasSubstr(c.expected));
        EXPECT_TRUE(calc.calls.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(project("txt992")));
}

TEST_F(EarthworkFill, AListingReachedThroughALinkOutOfTheProjectStops) {
    TempDir outside;
    WriteFile(outside.file("ew992.txt"), Lines({VolumeLine(100, 1, 2), ""}));
    std::error_code error;
    std::filesystem::create_symlink(outside.path(), project("out"), error);
    if (error) {
        GTEST_SKIP() << "this system makes no symbolic links";
    }
    Set("txt992", "out/ew992.txt");
    Set("txt992h0", "ew992h0.txt");
    Set("txt994", "ew994.txt");
    Set("id", "fm1");
    EarthworkToExcel(*compiler);
    EXPECT_TRUE(compiler->stopped());
    EXPECT_THAT(compiler->status().runMessage, HasSubstr("out/ew992.txt (txt992)"));
    EXPECT_TRUE(calc.calls.empty());
}

TEST_F(EarthworkFill, ACodePositionBelowOneStopsWhenThereAreSections) {
    Volumes({VolumeLine(100, 1, 2)});
    WriteFile(project("ew994.txt"),
              Lines({SectionHeader(100), SectionPointLine(0, 1, "T001"), ""}));
    Set("ew_karakter", "0");
    EarthworkToExcel(*compiler);
    EXPECT_TRUE(compiler->stopped());
    EXPECT_THAT(compiler->status().runMessage, HasSubstr("ew_karakter"));
}

TEST_F(EarthworkFill, ASecondListingShorterThanTheFirstGivesNoMoreValues) {
    Volumes({VolumeLine(100, 1, 2), VolumeLine(200, 3, 4)});
    WriteFile(project("ew992h0.txt"), Lines({VolumeLine(100, 5, 6)}));
    EarthworkToExcel(*compiler);
    ASSERT_FALSE(compiler->stopped()) << compiler->status().runMessage;
    EXPECT_EQ(Filled().shown(10, 23), "5");
    EXPECT_EQ(Filled().shown(11, 23), "");
}

}  // namespace
}  // namespace lark::test

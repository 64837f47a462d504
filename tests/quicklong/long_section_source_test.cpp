/*
 * Pins the source text made from a document, and the checks that keep typed values from breaking
 * it. The fields and rows first become a set of values with names in lower case and numbers with a
 * decimal point, and from these the lines are written. Variable names come from the language
 * texts, so the tests use the English file. The checks run on the raw document and return either
 * nothing or a message with the field to go to.
 */
#include <gtest/gtest.h>

#include "foundation/language.h"
#include "foundation/path_separator.h"
#include "quicklong/core/long_section_source.h"
#include "quicklong/core/long_section_values.h"
#include "quicklong/core/typed_values.h"
#include "support/test_support.h"

namespace lark {
namespace {

// The starting document mixes upper and lower case, uses a decimal comma and has one row with a
// line type and one without, so the full source shows how each is converted. source() reads the
// document when called, so changes must come first.
class LongSectionSourceTest : public ::testing::Test {
  protected:
    LongSectionSourceTest() {
        document.set("Mref", "Road");
        document.set("Geom", "AB12");
        document.set("Trph", "GL01");
        document.set("XE", "800,5");
        document.rows.push_back({"PK01", "2", 16776960, 5});
        document.rows.push_back({"pk02", "1", 255, 3});
    }
    std::string source() {
        return LongSectionSource(MakeLongSectionValues(document, "/prog/QuickLong.lkm", "GL01"),
                                 QuickLongVarsOf(texts));
    }

    LanguageTexts texts{test::EnglishLanguageFile()};
    LkdDocument document = LkdDocument::Defaults();
};

TEST_F(LongSectionSourceTest, TheSourceIsWrittenByteForByte) {
    // The ql_zmin section comes first because ql_main takes ql_zmin_result as its datum. An empty
    // start is written as "" and a given one as a bare number. The repeat count is int((n +
    // abs(n)) / 2), which is n when positive and otherwise 0, so a sheet with no room left gives
    // no levels. With z0 at 5, n is (29.7 - 1 - 1 - 5 - 2) / 5 = 4.14, which gives 4.
    const std::string expected =
        "moss\r\n"
        "\r\n"
        "insert,/prog/QuickLong.lkm [ql_zmin]\r\n"
        "ql_model=\"road\",ql_master=\"mb12\",ql_ground=\"gl01\",ql_vscale=100,ql_xs=\"\","
        "ql_xe=800.5\r\n"
        "\r\n"
        "insert,/prog/QuickLong.lkm [ql_main]\r\n"
        "ql_model=\"road\",ql_master=\"mb12\",ql_ground=\"gl01\",ql_xs=\"\",ql_xe=800.5,\r\n"
        "ql_sheet=29.7,ql_margin_left=1,ql_margin_bottom=1,ql_margin_right=1,ql_margin_top=1,\r\n"
        "ql_hscale=1000,ql_vscale=100,ql_interval=20,ql_datum=ql_zmin_result,\r\n"
        "ql_dpf=\"longdraw\",ql_form=\"opt1\"\r\n"
        "\r\n"
        "insert,/prog/QuickLong.lkm [ql_others]\r\n"
        "repeat=single\r\n"
        "\"pk01\",\"both\",5\r\n"
        "\"pk02\",,3\r\n"
        "end\r\n"
        "\r\n"
        "insert,/prog/QuickLong.lkm [ql_levels]\r\n"
        "repeat=|int(((ql_sheet-ql_margin_bottom-ql_margin_top-z0-2)/5"
        "+abs((ql_sheet-ql_margin_bottom-ql_margin_top-z0-2)/5))/2)|\r\n"
        "\r\n"
        "disp\r\n";
    EXPECT_EQ(source(), expected);
}

TEST_F(LongSectionSourceTest, AFixedDatumLeavesOutTheLowestLevelSection) {
    document.set("datumAuto", "0");
    // A typed datum is normalised and put in quotes, so 112,5 becomes "112.5", while the automatic
    // one is the bare name of a variable.
    document.set("datum", "112,5");
    document.set("XS", "100");
    // Choosing typ3 clears typ1, and the form becomes opt3.
    document.set("typ3", "-1");
    document.rows.clear();
    const std::vector<std::string> lines = LongSectionSourceLines(
        MakeLongSectionValues(document, "/p/QuickLong.lkm", "T001"), QuickLongVarsOf(texts));
    ASSERT_EQ(lines.size(), 16u);  // 20 less the lowest-level section and the rows
    EXPECT_EQ(lines[2], "insert,/p/QuickLong.lkm [ql_main]");
    EXPECT_EQ(lines[3],
              "ql_model=\"road\",ql_master=\"mb12\",ql_ground=\"t001\",ql_xs=100,"
              "ql_xe=800.5,");
    EXPECT_EQ(lines[5], "ql_hscale=1000,ql_vscale=100,ql_interval=20,ql_datum=\"112.5\",");
    EXPECT_EQ(lines[6], "ql_dpf=\"longdraw\",ql_form=\"opt3\"");
    // Without rows the loop is still written, with nothing between its start and its end.
    EXPECT_EQ(lines[9], "repeat=single");
    EXPECT_EQ(lines[10], "end");
}

TEST_F(LongSectionSourceTest, SheetHeightsAndRowLineTypes) {
    // The height is what follows the dash, without its unit, and keeps its digits as typed. Text
    // without a dash is taken whole, less its outer blanks.
    EXPECT_EQ(SheetHeightText("A3 - 42.0cm"), "42.0");
    EXPECT_EQ(SheetHeightText("25"), "25");
    EXPECT_EQ(SheetHeightText(" 30 "), "30");
    // Type 2 is written as "both", 3 as "left" and 4 as "right". For other types the middle field
    // stays empty but keeps its commas, so the number after it remains the third field.
    const QuickLongVar q = QuickLongVarsOf(texts);
    EXPECT_EQ(LongSectionRowLine({"PK01", "3", 0, 7}, q), "\"pk01\",\"left\",7");
    EXPECT_EQ(LongSectionRowLine({"PK01", " 4", 0, 7}, q), "\"pk01\",\"right\",7");
    EXPECT_EQ(LongSectionRowLine({"PK01", "0", 0, 7}, q), "\"pk01\",,7");
    EXPECT_EQ(LongSectionRowLine({"PK01", "x", 0, 7}, q), "\"pk01\",,7");
}

// One decimal mark is allowed, either comma or point, so "1,2,3" is refused rather than read as a
// grouped number. A missing nought is filled in, a bare closing mark and a plus sign are dropped,
// and a blank inside is an error.
TEST(TypedValues, NumbersTakeEitherDecimalMarkAndComeOutWithAPoint) {
    const std::pair<const char*, const char*> good[] = {
        {"100", "100"}, {"100,5", "100.5"}, {" 100.5 ", "100.5"}, {"-12,25", "-12.25"}, {"+3", "3"},
        {",5", "0.5"},  {"5.", "5"},        {"1e3", "1E3"},       {"  1000", "1000"},
    };
    for (const auto& [typed, written] : good) {
        EXPECT_EQ(NormalizeTypedNumber(typed), written) << typed;
    }
    for (const char* bad :
         {"", " ", "1,2,3", "1.2.3", "12a", "a", ",", "-", "1e", "1 000", "|1|"}) {
        EXPECT_EQ(NormalizeTypedNumber(bad), std::nullopt) << bad;
    }
    // Quotes, commas and bars have a meaning in the source: they enclose a text, part the fields
    // and enclose an expression to be evaluated. Blanks and equals signs do no harm inside quotes.
    EXPECT_TRUE(IsSourceSafeText("pk01 a=b"));
    for (const char* bad : {"a\"b", "a,b", "|x|"}) {
        EXPECT_FALSE(IsSourceSafeText(bad)) << bad;
    }
}

TEST_F(LongSectionSourceTest, TypedValuesThatWouldBreakTheSourceAreRefused) {
    // The starting document has an empty start chainage and an empty datum, and both pass: the
    // first may be left out, and the second is not looked at while the datum is automatic.
    EXPECT_EQ(CheckTypedValues(document, texts), std::nullopt);
    const struct {
        const char* key;
        const char* value;
        const char* message;
    } cases[] = {
        {"XS", "1,2,3", "Start chainage: \"1,2,3\" is not a number."},
        {"ML", "", "Left margin: \"\" is not a number."},
        {"HS", "x", "Horizontal scale: \"x\" is not a number."},
        {"SW", "A4 - big", "Sheet height: \"A4 - big\" is not a number."},
        {"DPF", "long\"draw", "Drawing file: \"long\"draw\" holds a character"},
        {"Mref", "a|b", "Reference model: \"a|b\" holds a character"},
    };
    for (const auto& c : cases) {
        // Each case works on its own copy, so the refusal belongs to that one field.
        LkdDocument bad = document;
        bad.set(c.key, c.value);
        const auto refusal = CheckTypedValues(bad, texts);
        ASSERT_TRUE(refusal) << c.key;
        // rfind with position 0 tests for a prefix, because some of the messages go on after the
        // part given here.
        EXPECT_EQ(refusal->message.rfind(c.message, 0), 0u) << refusal->message;
        EXPECT_EQ(refusal->focusKey, c.key);
    }
    LkdDocument row = document;
    row.rows[0].text = "p,01";
    // Rows have no field of their own to go to, so the focus is the key under which they are
    // stored.
    EXPECT_EQ(CheckTypedValues(row, texts)->focusKey, "labl");
    LkdDocument datum = document;
    datum.set("datumAuto", "0");
    EXPECT_EQ(CheckTypedValues(datum, texts)->focusKey, "datum");  // empty and not automatic
}

// An insert line holds the path, a blank and the section in brackets, so a comma, an opening
// bracket or a bar in the folder would be read as part of the line's own syntax.
TEST_F(LongSectionSourceTest, FoldersThatAnInsertLineCannotCarryAreRefused) {
#ifdef _WIN32
    const std::string root = "C:\\";
    const char* refused = ", [ |";
    const char* carried[] = {"C:\\Users\\x\\project", "C:/Users/x/project", "\\\\server\\x"};
#else
    const std::string root = "/";
    // The backslash is refused here but accepted on Windows, where it parts folders. The list is
    // quoted in the message, so it has to match the platform.
    const char* refused = ", [ | \\";
    const char* carried[] = {"/home/x/project"};
#endif
    for (const char* name : {"opt/a,b", "opt/[x]", "opt/a|b"}) {
        const std::string folder = InFolder(root, name);
        const auto refusal = CheckSourceFolder(folder, texts);
        ASSERT_TRUE(refusal) << folder;
        EXPECT_EQ(refusal->message, texts.text("Messages5.s16", folder, refused));
    }
#ifndef _WIN32
    EXPECT_TRUE(CheckSourceFolder("/opt/a\\b", texts));  // read as the folder /opt/a/b
#endif
    // Blanks and round brackets do not disturb an insert line and must stay allowed.
    EXPECT_FALSE(CheckSourceFolder(InFolder(root, "opt/larkspire (x86)/bin"), texts));
    for (const char* folder : carried) {
        EXPECT_FALSE(CheckSourceFolder(folder, texts)) << folder;
    }
}

}  // namespace
}  // namespace lark

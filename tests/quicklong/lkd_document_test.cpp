#include <gtest/gtest.h>

#include "quicklong/core/defmods.h"
#include "quicklong/core/lkd_file.h"
#include "support/test_support.h"

namespace lark {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Loads over a copy of the given document and returns the copy. The check is an EXPECT because the
// fatal ASSERT macros can be used only in functions that return void.
LkdDocument Loaded(const std::string& content, LkdDocument document = LkdDocument::Defaults()) {
    TempDir dir;
    WriteFile(dir.file("a.lkd"), content);
    EXPECT_TRUE(LoadLkdFile(dir.file("a.lkd"), document));
    return document;
}

// The blanks before the scales and the interval belong to the values and must survive both saving
// and loading.
const char* const kDefaultFile =
    "Mref=\r\nGeom=\r\nXS=\r\nXE=\r\nDPF=longdraw\r\nSW=A4 - 29.7cm\r\nML=1\r\nMB=1\r\nMR=1\r\n"
    "MT=1\r\ngr1=-1\r\nTrph=\r\ngr2=0\r\nMtri=\r\nTria=\r\ngr3=0\r\nMgro=\r\nHS=  1000\r\n"
    "VS=    100\r\nIN=    20\r\ndatumAuto=1\r\ndatum=\r\ntyp1=-1\r\ntyp2=0\r\ntyp3=0\r\n";

TEST(LkdDocument, DefaultsAreWrittenInTabOrderWithTheirBlanks) {
    TempDir dir;
    ASSERT_TRUE(SaveLkdFile(dir.file("new.lkd"), LkdDocument::Defaults()));
    EXPECT_EQ(ReadFile(dir.file("new.lkd")), kDefaultFile);
    // Loading starts from an empty document here, so equality shows that the file itself carries
    // the defaults.
    EXPECT_EQ(Loaded(kDefaultFile, LkdDocument{}), LkdDocument::Defaults());
}

TEST(LkdDocument, RowsKeepTheUsersOrderThroughASave) {
    LkdDocument document = Loaded("labl=pk02,3,255,1\r\nlabl=pk01,2,16776960,5\r\n");
    ASSERT_EQ(document.rows.size(), 2u);
    EXPECT_EQ(document.rows[0], (LkdRow{"pk02", "3", 255, 1}));
    TempDir dir;
    ASSERT_TRUE(SaveLkdFile(dir.file("b.lkd"), document));
    const std::string saved = ReadFile(dir.file("b.lkd"));
    // The rows stand between Mgro and HS. Sorting by name would put pk01 first, so the expected
    // text also guards the order.
    EXPECT_NE(saved.find("Mgro=\r\nlabl=pk02,3,255,1\r\nlabl=pk01,2,16776960,5\r\nHS=  1000\r\n"),
              std::string::npos);
}

TEST(LkdDocument, LinesApplyInTurnAndTheGridIsEmptied) {
    LkdDocument before = LkdDocument::Defaults();
    before.set("XS", "50");
    before.rows.push_back({"ab01", "1", 0, 0});
    const LkdDocument after = Loaded("datum=12.5\r\n", before);
    EXPECT_EQ(after.value("datum"), "12.5");
    EXPECT_EQ(after.value("XS"), "50");
    // The file has no row lines at all, and the old row is gone all the same.
    EXPECT_TRUE(after.rows.empty());

    // A line is split at its first equals sign, so "a=b" survives as a value. Lines without one,
    // empty lines and unknown keys are passed over, and of two lines with the same key the later
    // wins.
    const LkdDocument values =
        Loaded("DPF=a=b\r\nno equals sign\r\n\r\nunknown=1\r\nHS=  1000\r\nXS=1\r\nXS=2\r\n");
    EXPECT_EQ(values.value("DPF"), "a=b");
    EXPECT_EQ(values.value("HS"), "  1000");
    EXPECT_EQ(values.value("XS"), "2");
}

TEST(LkdDocument, OptionsAreOneOfAGroupAndWrittenAsMinusOneOrZero) {
    const LkdDocument second = Loaded("gr2=-1\r\n");
    EXPECT_EQ(second.value("gr1"), "0");
    EXPECT_EQ(second.value("gr2"), "-1");
    EXPECT_EQ(second.value("gr3"), "0");
    EXPECT_EQ(second.value("typ1"), "-1");  // the other group is left alone
    // Any number but 0 switches an option on and is stored as -1, so 5 becomes -1. Since lines
    // apply in turn, gr1 then takes the choice from gr2.
    EXPECT_EQ(Loaded("gr2=-1\r\ngr1=5\r\n").value("gr1"), "-1");
    EXPECT_EQ(Loaded("gr2=-1\r\ngr1=5\r\n").value("gr2"), "0");
    // Text that is no number counts as 0, which switches the option off without choosing another.
    EXPECT_EQ(Loaded("gr1=x\r\n").value("gr1"), "0");
    EXPECT_EQ(Loaded("datumAuto=0\r\n").value("datumAuto"), "0");
    EXPECT_EQ(Loaded("datumAuto=7\r\n").value("datumAuto"), "1");  // refused: stays
}

// Parts lose their outer blanks, and a number is read as far as its digits go: "12abc" gives 12
// and "x" gives 0. The type stays text, so one without a meaning is kept through a save.
TEST(LkdDocument, RowsAreSplitPlainlyAtCommas) {
    const struct {
        const char* value;
        LkdRow row;
    } cases[] = {
        {"pk01,2,16776960,5", {"pk01", "2", 16776960, 5}},
        {" pk01 , 2 ,  255 ,1 ", {"pk01", "2", 255, 1}},
        {"|1+1|,2,3,4", {"|1+1|", "2", 3, 4}},  // nothing is evaluated
        {"pk01,9", {"pk01", "9", 0, 0}},        // missing numbers are 0
        {"pk01", {"pk01", "", 0, 0}},
        {"pk01,1,12abc,x", {"pk01", "1", 12, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseLkdRow(c.value), c.row) << c.value;
    }
    EXPECT_EQ(FormatLkdRow({"pk01", "9", 0, 0}), "pk01,9,0,0");  // an unknown type is kept
}

TEST(LkdDocument, AMissingFileReadsAsEmptyAndIsNotCreated) {
    TempDir dir;
    LkdDocument document = LkdDocument::Defaults();
    document.set("XS", "10");
    document.rows.push_back({"ab01", "1", 0, 0});
    // A missing file counts as a successful load with no lines: the rows go and the fields stay.
    ASSERT_TRUE(LoadLkdFile(dir.file("missing.lkd"), document));
    EXPECT_TRUE(document.rows.empty());
    EXPECT_EQ(document.value("XS"), "10");
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.lkd")));
    EXPECT_EQ(LkdDocumentName(dir.file("road 1.lkd")), "road 1");
}

TEST(LkdDocument, SavingReplacesTheFileWhole) {
    TempDir dir;
    // The old content is longer than the new, so a file that was overwritten without being cut
    // would show a tail of x.
    WriteFile(dir.file("c.lkd"), std::string(5000, 'x'));
    ASSERT_TRUE(SaveLkdFile(dir.file("c.lkd"), LkdDocument::Defaults()));
    EXPECT_EQ(ReadFile(dir.file("c.lkd")), kDefaultFile);
    // One entry in the folder means that saving leaves no helper file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    EXPECT_FALSE(SaveLkdFile(dir.file("no/such/folder.lkd"), LkdDocument::Defaults()));
}

TEST(LkdDocument, AValueThatWouldNotReadBackIsNeverWritten) {
    const struct {
        const char* key;  // labl: a row of that name
        const char* value;
        bool readsBack;
    } cases[] = {
        {"labl", "AB12", true},  {"labl", "A,B1", false}, {"labl", " AB1", false},
        {"labl", "AB1 ", false}, {"labl", "A|B1", true},  {"XS", "1\r\n2", false},
        {"DPF", "a,b", true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        LkdDocument document = LkdDocument::Defaults();
        if (std::string(c.key) == kLkdRowKey) {
            document.rows.push_back({c.value, "1", 255, 1});
        } else {
            document.set(c.key, c.value);
        }
        const auto unreadable = FindUnreadableValue(document);
        EXPECT_EQ(!unreadable, c.readsBack) << c.value;
        EXPECT_EQ(SaveLkdFile(dir.file("d.lkd"), document), c.readsBack) << c.value;
        if (c.readsBack) {
            EXPECT_EQ(Loaded(ReadFile(dir.file("d.lkd"))), document) << c.value;
        } else {
            EXPECT_EQ(unreadable->key, c.key);
            EXPECT_EQ(unreadable->value, c.value);
            EXPECT_FALSE(std::filesystem::exists(dir.file("d.lkd"))) << c.value;
        }
    }
}

// The value is found by its position, two lines under the header, and is what follows the equals
// sign. An empty string means there was content but no value for this model; nullopt means there
// was no content or no file.
TEST(Defmods, TheValueStandsTwoLinesBelowTheModelsHeader) {
    const std::string content =
        "[other]\r\nx\r\nstring   = GR01\r\n[road]\r\nunused\r\nstring   = GL01\r\n";
    EXPECT_EQ(DefmodsValue(content, "road"), "GL01");
    EXPECT_EQ(DefmodsValue(content, "other"), "GR01");
    EXPECT_EQ(DefmodsValue(content, "Road"), "");  // the name is compared exactly
    EXPECT_EQ(DefmodsValue("[road]\r\nonly one line\r\n", "road"), "");
    EXPECT_EQ(DefmodsValue("", "road"), std::nullopt);

    TempDir dir;
    // The folder is passed with its closing separator. Looking up a value must not create the
    // file.
    EXPECT_EQ(ReadDefmods(dir.str() + "/", "road"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(dir.file("defmods.txt")));
    WriteFile(dir.file("defmods.txt"), content);
    EXPECT_EQ(ReadDefmods(dir.str() + "/", "road"), "GL01");
}

}  // namespace
}  // namespace lark

/*
 * Checks that the store keeps models and strings in an SQLite file and gives them back unchanged.
 * Each test starts with a new database holding one model, Design, whose id the string calls take.
 * Model names ignore case, string labels do not.
 */
#include "hosts/embedded_mx/mx_store.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace lark::test {
namespace {

MxString SampleString(const std::string& label, size_t pointCount) {
    MxString string;
    string.label = label;
    string.partner = "GC01";
    string.numberDims = 2;
    string.textDims = 1;
    for (size_t i = 0; i < pointCount; ++i) {
        MxPoint point;
        point.x = 1000.5 + i;
        point.y = -2.25 * i;
        point.z = 1e-9 * i;
        point.chainage = 10.0 * i;
        point.numbers[0] = i;
        // One third has no exact binary form, so a value shortened on its way through the store
        // would fail the comparison.
        point.numbers[1] = -1.0 / 3.0;
        // The byte C1 never occurs in valid UTF-8, so texts must come back as raw bytes. Every
        // other point has an empty text.
        point.texts[0] = i % 2 ? "M\xC1" + std::to_string(i) : "";
        point.discontinuous = i == 1;
        string.points.push_back(point);
    }
    return string;
}

class MxStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(store.open(dir.file("project.mxdb")), "");
        ASSERT_TRUE(store.createModel("Design"));
        model = store.findModel("design")->id;
    }
    // Declared before the store and so destroyed after it: the store goes first, while its folder
    // is still there.
    TempDir dir;
    MxStore store;
    int64_t model = 0;
};

TEST_F(MxStoreTest, StringComesBackPointForPoint) {
    const MxString written = SampleString("MC10", 3);
    ASSERT_TRUE(store.saveString(model, written));
    const auto read = store.loadString(model, "MC10");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->partner, "GC01");
    EXPECT_EQ(read->numberDims, 2u);
    EXPECT_EQ(read->textDims, 1u);
    EXPECT_EQ(read->points, written.points);
    EXPECT_FALSE(store.loadString(model, "mc10"));  // labels keep their case
}

TEST_F(MxStoreTest, ReplacedStringKeepsItsPlace) {
    for (const char* label : {"AAAA", "BBBB", "CCCC"}) {
        ASSERT_TRUE(store.saveString(model, SampleString(label, 2)));
    }
    // Saving under an existing label replaces the string without moving it to the end of the list.
    ASSERT_TRUE(store.saveString(model, SampleString("AAAA", 5)));
    const auto strings = store.strings(model);
    ASSERT_EQ(strings.size(), 3u);
    EXPECT_EQ(strings[0].label, "AAAA");
    EXPECT_EQ(strings[0].pointCount, 5u);
    EXPECT_EQ(strings[2].label, "CCCC");
    EXPECT_EQ(store.loadString(model, "AAAA")->points.size(), 5u);
}

TEST_F(MxStoreTest, DeletingAModelTakesItsStringsAndOnlyThem) {
    ASSERT_TRUE(store.createModel("Other"));
    const int64_t other = store.findModel("OTHER")->id;
    ASSERT_TRUE(store.saveString(model, SampleString("AAAA", 2)));
    ASSERT_TRUE(store.saveString(other, SampleString("AAAA", 3)));
    // Refused, because the name differs from Design only in case.
    EXPECT_FALSE(store.createModel("DESIGN"));
    ASSERT_TRUE(store.deleteModel(model));
    EXPECT_FALSE(store.findModel("Design"));
    EXPECT_FALSE(store.loadString(model, "AAAA"));
    EXPECT_EQ(store.loadString(other, "AAAA")->points.size(), 3u);
    EXPECT_FALSE(store.deleteModel(model));

    SqliteDb raw;
    ASSERT_EQ(raw.open(dir.file("project.mxdb")), "");
    SqliteStatement count(raw.handle(), "SELECT count(*) FROM string_points");
    ASSERT_EQ(count.step(), SQLITE_ROW);
    // The remaining string has three points but takes one row, so a count of 1 shows that the
    // deleted model's row is gone.
    EXPECT_EQ(count.columnInt(0), 1);
}

TEST_F(MxStoreTest, RolledBackChangesLeaveNoTrace) {
    ASSERT_TRUE(store.begin());
    ASSERT_TRUE(store.saveString(model, SampleString("AAAA", 2)));
    ASSERT_TRUE(store.createModel("Temporary"));
    // Takes back both the string and the model, as both were written after begin.
    store.rollback();
    EXPECT_FALSE(store.stringExists(model, "AAAA"));
    EXPECT_FALSE(store.findModel("Temporary"));
}

}  // namespace
}  // namespace lark::test

// A database of another program, of an unknown version, or of ours changed by hand is
// refused as the store opens, with what is wrong, and left byte for byte as it was; a
// database of an earlier layout of ours is brought up to today's.

#include <gtest/gtest.h>

#include "hosts/embedded_mx/mx_store.h"
#include "hosts/embedded_mx/sqlite_handle.h"
#include "support/test_support.h"

namespace lark::test {
namespace {

class MxStoreLayoutTest : public ::testing::Test {
  protected:
    std::string database() const { return dir.file("project.mxdb"); }

    // A database of today's layout, closed again.
    void MakeOurs() {
        MxStore store;
        ASSERT_EQ(store.open(database()), "");
        ASSERT_TRUE(store.createModel("Design"));
    }
    void Change(const std::string& sql) {
        SqliteDb db;
        ASSERT_EQ(db.open(database()), "");
        ASSERT_TRUE(db.exec(sql.c_str())) << db.lastError();
    }

    TempDir dir;
};

struct RefusedCase {
    bool ours;  // a database of today's layout, then `sql`; else a new file with `sql`
    const char* sql;
    const char* refusal;
};

TEST_F(MxStoreLayoutTest, AForeignOrChangedDatabaseIsRefusedAndLeftAsItIs) {
    const RefusedCase cases[] = {
        {false, "CREATE TABLE models(x)",
         "the table \"models\" has columns other than those of this program's layout 3"},
        {false, "CREATE TABLE customers(id, name)",
         "it is not a model database of this program (it holds a table \"customers\" of "
         "another layout)"},
        {true, "DROP TABLE strings", "the table \"strings\" of layout 3 is missing"},
        {true, "DROP TABLE string_points", "the table \"string_points\" of layout 3 is missing"},
        {true, "DROP TABLE drawing_elements",
         "the table \"drawing_elements\" of layout 3 is missing"},
        {true, "DROP TABLE drawing_texts", "the table \"drawing_texts\" of layout 3 is missing"},
        {true, "ALTER TABLE models RENAME COLUMN name TO title",
         "the table \"models\" has columns other than those of this program's layout 3"},
        {true, "ALTER TABLE strings ADD COLUMN colour TEXT",
         "the table \"strings\" has columns other than those of this program's layout 3"},
        {true, "PRAGMA user_version = 9", "the database was written by a newer engine (layout 9)"},
    };
    for (const RefusedCase& c : cases) {
        std::filesystem::remove(database());
        if (c.ours) {
            MakeOurs();
        }
        Change(c.sql);
        const std::string before = ReadFile(database());
        MxStore store;
        EXPECT_EQ(store.open(database()), c.refusal) << c.sql;
        EXPECT_FALSE(store.isOpen()) << c.sql;
        EXPECT_EQ(ReadFile(database()), before) << c.sql;
    }
}

TEST_F(MxStoreLayoutTest, AFileThatIsNoDatabaseIsRefusedAndLeftAsItIs) {
    const std::string text = std::string(4096, 'x') + "not a database\n";
    WriteFile(database(), text);
    MxStore store;
    EXPECT_EQ(store.open(database()), "file is not a database");
    EXPECT_EQ(ReadFile(database()), text);
}

// The first layout had neither drawings nor the project's state; a layout 2 file written
// before the state came has no state table, and no layout 2 file has the drawings' texts
// and sheets.
TEST_F(MxStoreLayoutTest, AnEarlierLayoutOfOursIsCompletedAndKeepsItsModels) {
    for (const char* sql : {"DROP TABLE drawing_elements; DROP TABLE drawings;"
                            " DROP TABLE drawing_texts; DROP TABLE drawing_sheets;"
                            " DROP TABLE project_state; PRAGMA user_version = 1",
                            "DROP TABLE project_state; DROP TABLE drawing_texts;"
                            " DROP TABLE drawing_sheets; PRAGMA user_version = 2"}) {
        std::filesystem::remove(database());
        MakeOurs();
        Change(sql);
        MxStore store;
        ASSERT_EQ(store.open(database()), "") << sql;
        EXPECT_TRUE(store.findModel("design")) << sql;
        EXPECT_TRUE(store.setLastDrawing("Plan")) << sql;
        EXPECT_EQ(store.lastDrawing(), "Plan") << sql;
        const auto plan = store.openDrawing("Plan");
        ASSERT_TRUE(plan) << sql;
        EXPECT_TRUE(store.addDrawingText(*plan, {"T", 1, 2, 0.3, 0, 0, "BL", "x"})) << sql;
        EXPECT_TRUE(store.setDrawingSheet(*plan, {40, 29.7})) << sql;
    }
}

// Another program may change the layout while a run has the store open: the statements
// that no longer prepare fail, and nothing crashes.
TEST_F(MxStoreLayoutTest, TablesDroppedUnderAnOpenStoreMakeItsCallsFailCleanly) {
    MxStore store;
    ASSERT_EQ(store.open(database()), "");
    ASSERT_TRUE(store.createModel("Design"));
    const int64_t model = store.findModel("design")->id;
    Change("DROP TABLE string_points; DROP TABLE strings; DROP TABLE models");
    MxString string;
    string.label = "MC10";
    string.points.resize(2);
    EXPECT_FALSE(store.saveString(model, string));
    EXPECT_FALSE(store.loadString(model, "MC10"));
    EXPECT_FALSE(store.stringExists(model, "MC10"));
    EXPECT_TRUE(store.strings(model).empty());
    EXPECT_FALSE(store.findModel("design"));
    EXPECT_FALSE(store.createModel("Other"));
    EXPECT_FALSE(store.deleteModel(model));
    EXPECT_TRUE(store.models().empty());
}

}  // namespace
}  // namespace lark::test

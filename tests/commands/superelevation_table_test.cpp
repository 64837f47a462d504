/*
 * Builds superelevation records from the two text fields of a table line and adds them one by one
 * to a table. A record holds a left and a right crossfall as fractions, while the fields give
 * percent. Adding a record looks at the one before it, so records must come in order of chainage:
 * a turn between crowned and one-way puts a runoff record between the two, or leaves a note if it
 * has no place there.
 */
#include "commands/superelevation_table.h"

#include <gtest/gtest.h>

namespace lark {
namespace {

TEST(SuperelevationTable, RecordsFromTheirFields) {
    struct Case {
        const char* field1;
        const char* field2;
        float left;
        float right;
        char type;
    };
    const Case cases[] = {
        {"^", "", -0.025f, -0.025f, '^'},   // the normal crossfall
        {"^", "0", -0.025f, -0.025f, '^'},  // the same
        {"^", "-3", -0.03f, -0.03f, '^'},   // its magnitude
        {"", "3", -0.03f, -0.03f, '^'},     // an empty field 1 is crowned
        {"/", "4", -0.04f, 0.04f, '/'},     {"\\", "4", 0.04f, -0.04f, '\\'}, {"-", "4", 0, 0, '-'},
        {"2", "-1.5", 0.02f, -0.015f, ' '},  // explicit crossfalls
    };
    for (const Case& c : cases) {
        // The last argument is the normal crossfall. It applies when field 2 is empty or zero, so
        // "^" with "0" gives -0.025, while "3" replaces it with -0.03.
        const SuperRecord record = TableRecord(100, c.field1, c.field2, 0.025);
        EXPECT_FLOAT_EQ(record.left, c.left) << c.field1 << "," << c.field2;
        EXPECT_FLOAT_EQ(record.right, c.right) << c.field1 << "," << c.field2;
        EXPECT_EQ(record.type, c.type) << c.field1 << "," << c.field2;
        EXPECT_EQ(record.chainage, 100);
    }
}

// Without a notes list the notes are dropped, for tests that look only at the records.
std::vector<SuperRecord> Table(const std::vector<SuperRecord>& records,
                               std::vector<CommandNote>* notes = nullptr) {
    std::vector<SuperRecord> table;
    std::vector<CommandNote> ignored;
    for (const SuperRecord& record : records) {
        AddTableRecord(table, record, notes ? *notes : ignored);
    }
    return table;
}

TEST(SuperelevationTable, CrownedToOneWayInsertsTheRunoffBeforeTheCurrentRecord) {
    const auto table = Table({TableRecord(100, "^", "2.5", 0.025), TableRecord(150, "/", "4", 0)});
    ASSERT_EQ(table.size(), 3u);
    // The right side climbs from -0.025 to 0.04, a change of 0.065 over 50. It reaches +0.025
    // after 0.05 / 0.065 * 50 = 38.46, at 138.46.
    EXPECT_NEAR(table[1].chainage, 100 - 2 * (-0.025) * 50 / 0.065, 1e-4);
    EXPECT_NEAR(table[1].chainage, 138.4615, 1e-4);
    EXPECT_FLOAT_EQ(table[1].left, -0.025f);
    EXPECT_FLOAT_EQ(table[1].right, 0.025f);
    EXPECT_EQ(table[1].type, '/');
    EXPECT_EQ(table[2].chainage, 150);
}

TEST(SuperelevationTable, RunoffsOfTheOtherTurns) {
    // One-way back to crowned: the runoff lies where the right side passes +|crown|.
    auto table = Table({TableRecord(200, "/", "4", 0), TableRecord(250, "^", "2.5", 0.025)});
    ASSERT_EQ(table.size(), 3u);
    // Reckoned back from the crowned record: 250 - 38.46 = 211.54, where the right side has come
    // down from 0.04 to 0.025.
    EXPECT_NEAR(table[1].chainage, 250 - 2 * (-0.025) * 50 / (-0.065), 1e-4);
    EXPECT_FLOAT_EQ(table[1].left, -0.025f);
    EXPECT_FLOAT_EQ(table[1].right, 0.025f);
    // Falling to the right: the left side turns.
    table = Table({TableRecord(100, "^", "2.5", 0.025), TableRecord(150, "\\", "4", 0)});
    ASSERT_EQ(table.size(), 3u);
    EXPECT_NEAR(table[1].chainage, 100 - 2 * (-0.025) * 50 / 0.065, 1e-4);
    EXPECT_FLOAT_EQ(table[1].left, 0.025f);
    EXPECT_FLOAT_EQ(table[1].right, -0.025f);
    EXPECT_EQ(table[1].type, '\\');
    table = Table({TableRecord(200, "\\", "4", 0), TableRecord(250, "^", "2.5", 0.025)});
    ASSERT_EQ(table.size(), 3u);
    EXPECT_NEAR(table[1].chainage, 250 - 2 * (-0.025) * 50 / (-0.065), 1e-4);
    // Other pairs insert nothing.
    EXPECT_EQ(Table({TableRecord(0, "^", "", 0.025), TableRecord(50, "^", "3", 0.025)}).size(), 2u);
    // Both records are one-way already, so the change of direction alone adds no record.
    EXPECT_EQ(Table({TableRecord(0, "/", "2", 0), TableRecord(50, "\\", "3", 0)}).size(), 2u);
}

TEST(SuperelevationTable, ARunoffThatCannotBePlacedIsLeftOutWithANote) {
    std::vector<CommandNote> notes;
    // The right crossfall does not change: no chainage to put the runoff at.
    auto table =
        Table({TableRecord(100, "^", "2.5", 0.025), TableRecord(150, "/", "-2.5", 0)}, &notes);
    EXPECT_EQ(table.size(), 2u);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].key, "Commands.runoffNoChange");
    EXPECT_EQ(notes[0].first, "100 - 150");
    // The runoff would lie beyond the current record.
    notes.clear();
    // The right side climbs only from -0.025 to 0.01, a change of 0.035. Reaching +0.025 would
    // take 0.05 / 0.035 * 50 = 71.4, past the 50 available.
    table = Table({TableRecord(100, "^", "2.5", 0.025), TableRecord(150, "/", "1", 0)}, &notes);
    EXPECT_EQ(table.size(), 2u);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].key, "Commands.runoffOutside");
}

}  // namespace
}  // namespace lark

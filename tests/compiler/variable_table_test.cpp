#include "compiler/variable_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lark {
namespace {

// Lists the entries in table order, so one comparison checks names, values and positions together.
std::vector<std::string> ItemsOf(const VariableTable& table) {
    std::vector<std::string> result;
    for (const Variable& v : table.entries()) {
        result.push_back(v.name + "=" + v.value);
    }
    return result;
}

using Items = std::vector<std::string>;

TEST(VariableTable, NamesAreExactAndAssignmentReplacesInPlace) {
    VariableTable table;
    table.assign("b", "1");
    table.assign("a", "2");
    table.assign("b", "3");
    EXPECT_EQ(ItemsOf(table), (Items{"b=3", "a=2"}));
    EXPECT_EQ(table.find("B"), nullptr);
    EXPECT_EQ(table.find("a "), nullptr);
    EXPECT_EQ(*table.find("b"), "3");
}

TEST(VariableTable, AFullTableRefusesOnlyNewNames) {
    VariableTable table;
    for (size_t i = 0; i < VariableTable::kCapacity; ++i) {
        ASSERT_TRUE(table.assign("v" + std::to_string(i), "x"));
    }
    // Capacity counts names, not assignments: v7 is already present, so changing it needs no new
    // slot.
    EXPECT_FALSE(table.assign("one more", "x"));
    EXPECT_TRUE(table.assign("v7", "changed"));
    EXPECT_EQ(table.size(), VariableTable::kCapacity);
    EXPECT_EQ(*table.find("v7"), "changed");
}

TEST(VariableTable, CompactDropsTemporariesAndNamelessAndSortsWithoutCase) {
    VariableTable table;
    table.assign("b", "2");
    table.assign("zTMP00001", "5");
    table.assign("A", "1");
    table.assign("", "nameless");
    table.assign("ZTMPx", "kept");
    table.assign("zTM", "kept");
    table.compact();
    // The temporary prefix is matched with case, so ZTMPx stays, and zTM stays because it is
    // shorter than the prefix. Without case, "ztm=" comes before "ztmp" since "=" sorts before
    // "p".
    EXPECT_EQ(ItemsOf(table), (Items{"A=1", "b=2", "zTM=kept", "ZTMPx=kept"}));
    EXPECT_EQ(table.find("zTMP00001"), nullptr);
    EXPECT_EQ(*table.find("b"), "2");  // the index follows the new order
}

// Every name that begins with "zTMP" lives until the next compaction, whether it is a
// call's temporary kept apart by its number or any other such name; each is found by its
// exact name and counts against the table's capacity.
TEST(VariableTable, EveryTemporaryNameIsFoundExactlyAndCounted) {
    VariableTable table;
    const std::vector<std::string> names{"zTMP00001", "zTMP99999", "zTMP100000", "zTMP012345",
                                         "zTMP0001",  "zTMPx",     "zTMP00001 ", "zTMP2147483648"};
    for (size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(table.assign(names[i], std::to_string(i))) << names[i];
    }
    ASSERT_TRUE(table.assignTemporary(100001, "made"));
    EXPECT_EQ(table.size(), names.size() + 1);
    for (size_t i = 0; i < names.size(); ++i) {
        ASSERT_NE(table.find(names[i]), nullptr) << names[i];
        EXPECT_EQ(*table.find(names[i]), std::to_string(i)) << names[i];
    }
    EXPECT_EQ(*table.find("zTMP100001"), "made");
    EXPECT_EQ(table.find("zTMP00002"), nullptr);
    table.assign("zTMP00001", "again");  // replaced in place
    EXPECT_EQ(*table.find("zTMP00001"), "again");
    EXPECT_EQ(table.size(), names.size() + 1);
    for (size_t i = table.size(); i < VariableTable::kCapacity; ++i) {
        ASSERT_TRUE(table.assign("v" + std::to_string(i), "x"));
    }
    EXPECT_FALSE(table.assignTemporary(100002, "no room"));
    table.compact();
    EXPECT_EQ(table.size(), VariableTable::kCapacity - names.size() - 1);
    EXPECT_EQ(table.find("zTMP100001"), nullptr);
    EXPECT_EQ(table.find("zTMP012345"), nullptr);
}

TEST(VariableTable, CompactAlwaysDropsTemporariesEvenWhenOrderIsKept) {
    VariableTable table;
    table.assign("a", "1");
    table.compact();
    // The first compaction left the table sorted. A compaction that returned early for a table
    // already in order would leave this temporary behind.
    table.assign("zTMP00001", "r");
    table.compact();
    EXPECT_EQ(ItemsOf(table), (Items{"a=1"}));
}

TEST(VariableTable, CompactReordersWhenAValueDecides) {
    // Names equal but for case are ordered by their values.
    VariableTable table;
    table.assign("a", "2");
    table.assign("A", "1");
    table.compact();
    EXPECT_EQ(ItemsOf(table), (Items{"A=1", "a=2"}));
    // No name is added here, yet the order goes stale: the table holds A=3, a=2, and the values
    // now put a=2 first.
    table.assign("A", "3");
    table.compact();
    EXPECT_EQ(ItemsOf(table), (Items{"a=2", "A=3"}));
    EXPECT_EQ(*table.find("A"), "3");
}

TEST(VariableItemLess, IsOneTotalOrderOfTheItemTexts) {
    auto less = [](const char* n1, const char* v1, const char* n2, const char* v2) {
        return VariableItemLess({n1, v1}, {n2, v2});
    };
    EXPECT_TRUE(less("A", "1", "b", "2"));
    EXPECT_TRUE(less("a", "1", "a_b", "1"));  // "=" sorts before "_"
    EXPECT_TRUE(less("x1", "9", "x", "0"));   // "1" sorts before "="
    EXPECT_TRUE(less("A", "1", "a", "1"));    // equal without case: bytes decide
    EXPECT_FALSE(less("a", "1", "A", "1"));
    EXPECT_TRUE(less("\xC1", "1", "\xE1", "1"));  // the accented capital before its small
    EXPECT_TRUE(less("b", "1", "\xE1", "1"));     // folded bytes: ASCII before accented
    EXPECT_FALSE(less("a", "1", "a", "1"));
}

// A hint is taken only while it holds: every step below looks names up through hints
// kept from step to step and must find what a plain lookup finds.
TEST(VariableTable, LookupsThroughHintsFindWhatPlainLookupsFind) {
    VariableTable table;
    const std::vector<std::string> names{"a", "b", "c", "zTMP00001", "zTMP00002", "", "x"};
    std::vector<LookupHint> hints(names.size());
    auto expectSame = [&](const char* step) {
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string* plain = table.find(names[i]);
            const Variable* entry = table.find(names[i], hints[i]);
            const std::string* hinted = entry != nullptr ? &entry->value : nullptr;
            EXPECT_EQ(hinted, plain) << step << ": " << names[i];
        }
    };
    expectSame("empty");
    table.assign("b", "1");
    expectSame("b added");
    table.assign("zTMP00001", "t");
    table.assign("a", "2");
    expectSame("a temporary and a added");
    table.compact();  // drops the temporary, sorts a before b
    expectSame("compacted");
    table.assign("zTMP00002", "u");
    table.assign("c", "3");
    table.assign("", "nameless");
    expectSame("more added");
    table.compact();
    expectSame("compacted again");
    table.assign("zTMP00001", "again");
    expectSame("a temporary named as one dropped");
    table.compact();  // only the temporary at the end goes: nothing else moves
    expectSame("a trailing temporary dropped");
    table.assign("zTMP00002", "other");
    expectSame("another temporary where the dropped one stood");
    table.clear();
    expectSame("cleared");
    table.assign("x", "4");
    table.assign("c", "5");
    expectSame("added after the clear");
}

}  // namespace
}  // namespace lark

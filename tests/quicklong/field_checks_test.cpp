/*
 * Checks the rules for typed chainages, scales and intervals, which take the raw text of a field
 * along with its limits.
 */
#include <gtest/gtest.h>

#include "quicklong/core/field_checks.h"

namespace lark {
namespace {

TEST(FieldChecks, ChainagesMustLieInTheGeometryStringsRange) {
    EXPECT_TRUE(ChainageAccepted("50", 0, 800.5));
    EXPECT_TRUE(ChainageAccepted("800,5", 0, 800.5));
    EXPECT_TRUE(ChainageAccepted("0", 0, 800.5));
    EXPECT_FALSE(ChainageAccepted("900", 0, 800.5));
    EXPECT_FALSE(ChainageAccepted("-1", 0, 800.5));
    // An empty chainage passes even when the range is empty, and both ends of a range belong to
    // it.
    EXPECT_TRUE(ChainageAccepted("", 0, 0));
    EXPECT_FALSE(ChainageAccepted("10", 0, 0));  // no geometry string read yet
    EXPECT_EQ(ChainageRangeText(0, 800.5), "0.000 - 800.500");
}

TEST(FieldChecks, ScalesAndTheChainageInterval) {
    EXPECT_TRUE(ScaleAccepted("  1000"));
    EXPECT_FALSE(ScaleAccepted("0"));
    EXPECT_FALSE(ScaleAccepted("-5"));
    EXPECT_FALSE(ScaleAccepted("x"));
    // The interval is judged against the scale: 5 / 1000 is too short, 10 / 1000 is not.
    EXPECT_TRUE(IntervalTooShort("5", "1000"));
    EXPECT_FALSE(IntervalTooShort("    10", "  1000"));
    EXPECT_FALSE(IntervalTooShort("5", "0"));  // no scale: nothing to warn about
    EXPECT_FALSE(IntervalTooShort("5", "x"));
}

}  // namespace
}  // namespace lark

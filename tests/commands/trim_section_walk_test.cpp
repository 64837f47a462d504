#include "commands/trim_section_walk.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace lark {
namespace {

// A data line of the layout 4F12.3,A4: x, y, z, offset and the point's string label.
std::string DataLine(double x, double offset, const char* label) {
    char line[80];
    std::snprintf(line, sizeof line, "%12.3f%12.3f%12.3f%12.3f%-4s", x, 200.0, 100.0, offset,
                  label);
    return line;
}

// A row of four zeros closes a section and is not counted as a point.
const std::string kEnd = "       0.000       0.000       0.000       0.000";

TrimSection Section(const std::vector<std::pair<const char*, float>>& points) {
    TrimSection section{"X001", {}};
    for (const auto& [label, value] : points) {
        section.points.push_back({label, value});
    }
    return section;
}

const TrimPointMatches kEvery = [](std::string_view) { return true; };

TEST(TrimSection, ReadsSectionsOfAnySize) {
    std::vector<std::string> listing = {"GENIO listing of model sect", "080,X001"};
    for (int i = 0; i < 250; ++i) {
        listing.push_back(DataLine(1000 + i, i * 0.5, "E001"));
    }
    listing.push_back(kEnd);
    listing.push_back("080,X002");
    listing.push_back(DataLine(1000, -3.5, "P01L"));
    listing.push_back(kEnd);
    listing.push_back("999");

    const auto sections = ReadTrimSections(listing);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].label, "X001");
    ASSERT_EQ(sections[0].points.size(), 250u);
    EXPECT_EQ(sections[0].points[249].label, "E001");
    EXPECT_FLOAT_EQ(sections[0].points[249].offset, 124.5f);
    EXPECT_EQ(sections[1].label, "X002");
    ASSERT_EQ(sections[1].points.size(), 1u);
    EXPECT_EQ(sections[1].points[0].label, "P01L");
    EXPECT_FLOAT_EQ(sections[1].points[0].offset, -3.5f);
}

TEST(TrimSection, Masks) {
    // A mask is put in upper case and filled to four places, blanks becoming "?"; one with a star
    // is not filled up.
    EXPECT_EQ(TrimMask("M  1"), "M??1");
    EXPECT_EQ(TrimMask("e0"), "E0??");
    EXPECT_EQ(TrimMask("E*"), "E*");
    EXPECT_FALSE(MaskIsUsed(TrimMask("    ")));
    EXPECT_TRUE(MaskIsUsed("M??1"));
}

TEST(TrimSection, TheSegmentWalk) {
    const TrimPointMatches onlyE = [](std::string_view label) { return label[0] == 'E'; };
    struct Case {
        const char* name;
        TrimSection section;
        TrimPointMatches matches;
        float distance;
        std::vector<std::string> edits;
    };
    // The walk goes from the last segment to the first, so a cut leaves the numbers of earlier
    // points valid: A to D give 6=3, then 6=2, then the 031 line. A segment is cut only if both
    // its ends match and it is longer than the distance; 5.1 - 2.5 = 2.6 exceeds 2.5, while 2.5
    // itself does not.
    const Case cases[] = {
        {"one point", Section({{"E001", 0}}), kEvery, 0, {}},
        {"no masks cut every segment",
         Section({{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}}),
         kEvery,
         0,
         {"005,3=X001,6=3", "005,3=X001,6=2", "031,3=X001"}},
        {"last kept, first cut",
         Section({{"E001", 0}, {"E002", 1}, {"P001", 2}}),
         onlyE,
         0,
         {"005,3=X001,9=2"}},
        {"a cut in the middle",
         Section({{"P001", 0}, {"E001", 1}, {"E002", 2}, {"E003", 3}, {"P002", 4}}),
         onlyE,
         0,
         {"006,3=X001,6=3,9=4", "006,3=X001,6=2,9=4"}},
        {"dist keeps 2.5 and cuts 2.6",
         Section({{"E001", 0}, {"E002", 2.5f}, {"E003", 5.1f}}),
         kEvery,
         2.5f,
         {"005,3=X001,6=2"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimSectionEdits(c.section, c.matches, c.distance), c.edits) << c.name;
    }
}

}  // namespace
}  // namespace lark

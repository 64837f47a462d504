#pragma once
// The trim section's reading of a section listing and its walk over the segments of one
// section, from the last segment back to the first.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

struct TrimPoint {
    std::string label;  // the label of the string the point lies on (characters 49 to 52)
    float offset = 0;   // along the section (characters 37 to 48)
};

struct TrimSection {
    std::string label;  // of the section string (characters 5 to 8 of its 080 line)
    std::vector<TrimPoint> points;
};

// The sections of a listing written in the layout 4F12.3,A4 with the columns x, y, z,
// offset and the point's label: a line "080,..." starts a section, a data line (a "." at
// characters 9 and 21) adds a point, and the terminator (x and y 0.000) completes it. A
// section has as many points as the listing gives it.
std::vector<TrimSection> ReadTrimSections(const std::vector<std::string>& listing);

// A mask as the trim section uses it: upper case, every blank read as "?", a mask shorter
// than four characters padded with "?". "????" takes no part.
std::string TrimMask(std::string_view text);
bool MaskIsUsed(std::string_view mask);

// Whether a point's label takes part in the cut.
using TrimPointMatches = std::function<bool(std::string_view label)>;

// The MX edit lines that delete the cut points of one section: a segment is cut when both
// of its points match and, with a distance that is not 0, it is longer than the distance
// (in single precision). No line for a section of fewer than two points.
std::vector<std::string> TrimSectionEdits(const TrimSection& section,
                                          const TrimPointMatches& matches, float distance);

}  // namespace lark

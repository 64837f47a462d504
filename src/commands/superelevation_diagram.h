#pragma once
// The superelevation diagram of pls: the crossfall records of a listing drawn as lines of
// a long-section drawing.
//
// The listing: two lines of heading, then records of two lines each. The first line of a
// record holds the chainage in characters 1 to 10 and the number of points in the rest;
// the second, in fields of 8 characters from character 11, the first point's offset and
// level and the second point's offset and level. A chainage of 999999.999 ends the list.

#include <optional>
#include <string>
#include <vector>

namespace lark {

struct DiagramScale {
    double startChainage = 0;
    double originX = 0;
    double horizontalScale = 1;
    double originY = 0;
    double verticalScale = 1;
};

struct DiagramLines {
    std::vector<std::string> lines;  // the 882 lines
    int nextLabel = 0;               // the label number after the diagram
    // From the first record when it has two points: the level difference (the fall away
    // from the road on the left side is positive) and it over the width. No crossfall when
    // both points have one offset.
    std::optional<double> levelDifference;
    std::optional<double> crossfall;
    bool labelsRunOut = false;  // a label would need a number past 999
};

// The diagram of one side (left: the level difference is turned round). A record with
// another count than 2 breaks the diagram: the next piece gets the next label.
DiagramLines SuperelevationDiagram(const std::vector<std::string>& listing, bool left,
                                   const DiagramScale& scale, int firstLabel);

}  // namespace lark

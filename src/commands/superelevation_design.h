#pragma once
// The MX input and the report of the superelevation command, from its settings and its
// table: the runoff points in the master string, the lane and pavement crossfalls, and the
// emergency lane and shoulder under the rollover rule.

#include <string>
#include <vector>

#include "commands/superelevation_table.h"

namespace lark {

// The strings of one side; "-" means that the string does not exist.
struct SuperSide {
    std::string reference;  // subrL / subrR: the crossfalls are designed from it
    std::string lane;
    std::string pavement;
    std::string emergency;
    std::string shoulder;
};

struct SuperDesign {
    std::string model;
    std::string master;
    SuperSide left;
    SuperSide right;
    bool emergencyLane = true;  // emer is not "no"
    // Thresholds and rollover limits as ratios; a threshold is negative for a fall away
    // from the road (an input of 2.5 percent gives -0.025).
    double emergencyThreshold = 0;
    double emergencyRollover = 0;
    double shoulderThreshold = 0;
    double shoulderRollover = 0;
};

// A missing lane takes the pavement, emergency lane and shoulder of its side with it, a
// missing pavement the emergency lane and shoulder, and a missing emergency lane the
// shoulder, but only where there is an emergency lane at all: without one the shoulder is
// designed from the pavement.
void CascadeMissingStrings(SuperSide& side, bool emergencyLane);

// From "edit," + model to the last "999": the master string's points at the inner
// chainages, then the design of every string of both sides.
std::vector<std::string> SuperelevationLines(const SuperDesign& design,
                                             const std::vector<SuperRecord>& table);

// What the command appends to supReport.
std::string SuperelevationReport(const SuperDesign& design, const std::vector<SuperRecord>& table,
                                 const std::string& sourcePath, int tableLine);

}  // namespace lark

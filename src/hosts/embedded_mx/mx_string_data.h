#pragma once
// A string of a model as the engine works with it: its labels and all of its points.
// Commands read a whole string, change it in memory and write it back whole.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace lark {

constexpr size_t kMxMaxNumberDims = 16;  // numeric dimensions beyond x, y, z, chainage
constexpr size_t kMxMaxTextDims = 16;

struct MxPoint {
    double x = 0;
    double y = 0;
    double z = 0;
    double chainage = 0;  // for a section string: the offset along the section
    std::array<double, kMxMaxNumberDims> numbers{};
    std::array<std::string, kMxMaxTextDims> texts;  // e.g. the label of a crossed string
    bool discontinuous = false;                     // no segment from here to the next point

    bool operator==(const MxPoint&) const = default;
};

struct MxString {
    std::string label;    // four characters, in upper case (see mx_labels.h)
    std::string partner;  // the partner label of a master string, else ""
    // How many entries of MxPoint::numbers and MxPoint::texts are in use; the rest are
    // not stored and read back as 0 and "".
    size_t numberDims = 0;
    size_t textDims = 0;
    std::vector<MxPoint> points;  // in sequence: point 1 is points[0]
};

// Label, partner and size of a string, without its points.
struct MxStringSummary {
    std::string label;
    std::string partner;
    size_t pointCount = 0;
};

}  // namespace lark

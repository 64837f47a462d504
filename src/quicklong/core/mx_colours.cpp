#include "quicklong/core/mx_colours.h"

#include <array>

namespace lark {

namespace {

constexpr int64_t rgb(int red, int green, int blue) {
    return red | (green << 8) | (blue << 16);
}

// 5 is cyan, the colour a new row of further strings starts with.
constexpr std::array<int64_t, kMxColourCount> kTable{
    rgb(0, 0, 0),        // 0 black
    rgb(255, 0, 0),      // 1 red
    rgb(0, 160, 0),      // 2 green
    rgb(0, 0, 255),      // 3 blue
    rgb(255, 255, 0),    // 4 yellow
    rgb(0, 255, 255),    // 5 cyan
    rgb(255, 0, 255),    // 6 magenta
    rgb(128, 128, 128),  // 7 grey
    rgb(64, 64, 64),     // 8 dark grey
    rgb(255, 128, 0),    // 9 orange
    rgb(128, 64, 0),     // 10 brown
    rgb(0, 96, 0),       // 11 dark green
    rgb(0, 0, 128),      // 12 navy
    rgb(128, 0, 128),    // 13 purple
    rgb(128, 0, 0),      // 14 dark red
    rgb(192, 192, 192),  // 15 light grey
};

}  // namespace

int64_t MxColourRgb(int64_t colourNumber) {
    const int64_t index = ((colourNumber % kMxColourCount) + kMxColourCount) % kMxColourCount;
    return kTable[static_cast<size_t>(index)];
}

std::string MxColourAnswer(int64_t colourNumber) {
    return std::to_string(colourNumber) + "," + std::to_string(MxColourRgb(colourNumber));
}

}  // namespace lark

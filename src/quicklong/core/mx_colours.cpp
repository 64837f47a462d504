#include "quicklong/core/mx_colours.h"

#include <array>

namespace lark {

namespace {

constexpr int64_t Rgb(int red, int green, int blue) {
    return red | (green << 8) | (blue << 16);
}

// 5 is cyan, the colour a new row of further strings starts with.
constexpr std::array<int64_t, kMxColourCount> kTable{
    Rgb(0, 0, 0),        // 0 black
    Rgb(255, 0, 0),      // 1 red
    Rgb(0, 160, 0),      // 2 green
    Rgb(0, 0, 255),      // 3 blue
    Rgb(255, 255, 0),    // 4 yellow
    Rgb(0, 255, 255),    // 5 cyan
    Rgb(255, 0, 255),    // 6 magenta
    Rgb(128, 128, 128),  // 7 grey
    Rgb(64, 64, 64),     // 8 dark grey
    Rgb(255, 128, 0),    // 9 orange
    Rgb(128, 64, 0),     // 10 brown
    Rgb(0, 96, 0),       // 11 dark green
    Rgb(0, 0, 128),      // 12 navy
    Rgb(128, 0, 128),    // 13 purple
    Rgb(128, 0, 0),      // 14 dark red
    Rgb(192, 192, 192),  // 15 light grey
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

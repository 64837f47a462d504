#pragma once
// The colour numbers of MX strings and drawings, and the colours we show for them. The
// table is our own: sixteen pens, 0 the default pen of a drawing.

#include <cstdint>
#include <string>

namespace lark {

constexpr int kMxColourCount = 16;

// The display colour of a colour number as 24-bit RGB with red in the low byte (the form
// the settings file keeps); numbers outside the table wrap round it.
int64_t MxColourRgb(int64_t colourNumber);

// What the colour chooser answers: the number, "," and the display colour.
std::string MxColourAnswer(int64_t colourNumber);

// The red, green and blue parts of a display colour.
inline int RgbRed(int64_t rgb) {
    return static_cast<int>(rgb & 0xFF);
}
inline int RgbGreen(int64_t rgb) {
    return static_cast<int>((rgb >> 8) & 0xFF);
}
inline int RgbBlue(int64_t rgb) {
    return static_cast<int>((rgb >> 16) & 0xFF);
}

}  // namespace lark

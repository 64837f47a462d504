#pragma once
// The byte layout of a string's points in the store. All points of a string are kept in
// three blobs, so that a whole string is written or read with one row:
//   numbers: per point x, y, z, chainage and then `numberDims` further values, each an
//            IEEE 754 double in little-endian byte order;
//   texts:   per point `textDims` texts, each a 16-bit little-endian length and its bytes;
//   breaks:  one byte per point, 1 when the point is discontinuous.

#include <optional>
#include <string>
#include <string_view>

#include "hosts/embedded_mx/mx_string_data.h"

namespace lark {

struct MxPointBlobs {
    std::string numbers;
    std::string texts;
    std::string breaks;
};

// Texts longer than 65,535 bytes are cut; no engine text comes near that.
MxPointBlobs EncodePoints(const MxString& string);
// One point appended to the blobs, with `numberDims` numbers and `textDims` texts.
void AppendEncodedPoint(MxPointBlobs& blobs, const MxPoint& point, size_t numberDims,
                        size_t textDims);

// Fills string.points from the blobs, using string.numberDims and string.textDims.
// False when the blobs do not hold `pointCount` points of that shape.
bool DecodePoints(const MxPointBlobs& blobs, size_t pointCount, MxString& string);

}  // namespace lark

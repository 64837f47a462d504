// The points of a string kept as they stream in: whatever dimensions each point writes, the
// blobs are those of the whole string encoded at once.

#include "hosts/embedded_mx/mx_point_stream.h"

#include <gtest/gtest.h>

namespace lark::test {
namespace {

MxPoint Point(int i, size_t numberDims, size_t textDims) {
    MxPoint point;
    point.x = 1000.5 + i;
    point.y = -2.25 * i;
    point.z = 1e-9 * i;
    point.chainage = 10.0 * i;
    for (size_t k = 0; k < numberDims; ++k) {
        point.numbers[k] = i + k / 7.0;
    }
    for (size_t k = 0; k < textDims; ++k) {
        point.texts[k] = "T" + std::to_string(i * 10 + static_cast<int>(k));
    }
    point.discontinuous = i % 3 == 1;
    return point;
}

TEST(MxPointStream, PointsOfGrowingDimensionsGiveTheBlobsOfTheWholeString) {
    // The dimensions each point writes, in turn: some stay, some grow, some fall back.
    const std::vector<std::pair<size_t, size_t>> dims{{0, 0}, {0, 0},  {2, 0}, {1, 1},
                                                      {0, 3}, {16, 2}, {0, 0}, {5, 16}};
    MxPointStream stream;
    MxString whole;
    for (size_t i = 0; i < dims.size(); ++i) {
        const MxPoint point = Point(static_cast<int>(i), dims[i].first, dims[i].second);
        stream.append(point, dims[i].first, dims[i].second);
        whole.points.push_back(point);
        whole.numberDims = std::max(whole.numberDims, dims[i].first);
        whole.textDims = std::max(whole.textDims, dims[i].second);
    }
    EXPECT_EQ(stream.size(), dims.size());
    EXPECT_EQ(stream.numberDims(), 16u);
    EXPECT_EQ(stream.textDims(), 16u);
    const MxPointBlobs streamed = stream.take();
    const MxPointBlobs encoded = EncodePoints(whole);
    EXPECT_TRUE(streamed.numbers == encoded.numbers);
    EXPECT_TRUE(streamed.texts == encoded.texts);
    EXPECT_TRUE(streamed.breaks == encoded.breaks);
    MxString read;
    read.numberDims = 16;
    read.textDims = 16;
    ASSERT_TRUE(DecodePoints(streamed, dims.size(), read));
    EXPECT_EQ(read.points, whole.points);
    EXPECT_EQ(stream.size(), 0u);  // taken
}

}  // namespace
}  // namespace lark::test

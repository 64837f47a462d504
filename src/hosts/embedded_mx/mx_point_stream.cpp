#include "hosts/embedded_mx/mx_point_stream.h"

#include <algorithm>
#include <utility>

namespace lark {

namespace {

constexpr size_t kFixedNumbers = 4;  // x, y, z, chainage

// The length of the text that starts at `at` in a texts blob, with its two length bytes.
size_t TextEntrySize(const std::string& texts, size_t at) {
    return 2 + (static_cast<unsigned char>(texts[at]) |
                (static_cast<size_t>(static_cast<unsigned char>(texts[at + 1])) << 8));
}

}  // namespace

void MxPointStream::append(const MxPoint& point, size_t numberDims, size_t textDims) {
    numberDims = std::min(numberDims, kMxMaxNumberDims);
    textDims = std::min(textDims, kMxMaxTextDims);
    if (numberDims > numberDims_ || textDims > textDims_) {
        widen(std::max(numberDims, numberDims_), std::max(textDims, textDims_));
    }
    AppendEncodedPoint(blobs_, point, numberDims_, textDims_);
    ++count_;
}

// Rewrites the points so far at the wider dimensions, the new ones 0 and "". A string
// widens at most once per dimension, so this costs little beside the reading.
void MxPointStream::widen(size_t numberDims, size_t textDims) {
    if (count_ > 0 && numberDims > numberDims_) {
        const size_t oldWidth = (kFixedNumbers + numberDims_) * 8;
        const size_t newWidth = (kFixedNumbers + numberDims) * 8;
        std::string numbers;
        numbers.reserve(count_ * newWidth);
        for (size_t i = 0; i < count_; ++i) {
            numbers.append(blobs_.numbers, i * oldWidth, oldWidth);
            numbers.append(newWidth - oldWidth, '\0');  // 0.0 is all zero bytes
        }
        blobs_.numbers = std::move(numbers);
    }
    if (count_ > 0 && textDims > textDims_) {
        std::string texts;
        texts.reserve(blobs_.texts.size() + count_ * (textDims - textDims_) * 2);
        size_t at = 0;
        for (size_t i = 0; i < count_; ++i) {
            const size_t start = at;
            for (size_t k = 0; k < textDims_; ++k) {
                at += TextEntrySize(blobs_.texts, at);
            }
            texts.append(blobs_.texts, start, at - start);
            texts.append((textDims - textDims_) * 2, '\0');  // empty texts
        }
        blobs_.texts = std::move(texts);
    }
    numberDims_ = numberDims;
    textDims_ = textDims;
}

MxPointBlobs MxPointStream::take() {
    MxPointBlobs blobs = std::move(blobs_);
    blobs_ = {};
    count_ = 0;
    numberDims_ = 0;
    textDims_ = 0;
    return blobs;
}

}  // namespace lark

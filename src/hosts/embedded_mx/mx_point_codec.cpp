#include "hosts/embedded_mx/mx_point_codec.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace lark {

namespace {

constexpr size_t kFixedNumbers = 4;  // x, y, z, chainage
constexpr size_t kMaxText = 0xFFFF;

// Little-endian, whatever the machine's own order.
void PutDouble(std::string& out, double value) {
    // The lowest byte goes out first: 1.0 has the bits 0x3FF0000000000000 and becomes 00 00 00 00
    // 00 00 F0 3F.
    auto bits = std::bit_cast<uint64_t>(value);
    char bytes[8];
    for (char& byte : bytes) {
        byte = static_cast<char>(bits & 0xFF);
        bits >>= 8;
    }
    out.append(bytes, sizeof bytes);
}

double GetDouble(const char* in) {
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) {
        // Without the cast to unsigned char, a byte of 0x80 or more could be sign-extended and
        // overwrite the higher bits.
        bits = (bits << 8) | static_cast<unsigned char>(in[i]);
    }
    return std::bit_cast<double>(bits);
}

// Reads texts one after the other, refusing to run past the end of the blob.
class TextReader {
  public:
    explicit TextReader(std::string_view bytes) : bytes_(bytes) {}
    std::optional<std::string> next() {
        // pos_ never passes the end, so the subtraction cannot wrap below zero.
        if (bytes_.size() - pos_ < 2) {
            return std::nullopt;
        }
        // The low byte comes first: 2C 01 gives 44 + 256 = 300.
        const size_t size =
            static_cast<unsigned char>(bytes_[pos_]) |
            (static_cast<size_t>(static_cast<unsigned char>(bytes_[pos_ + 1])) << 8);
        pos_ += 2;
        if (bytes_.size() - pos_ < size) {
            return std::nullopt;
        }
        std::string text(bytes_.substr(pos_, size));
        pos_ += size;
        return text;
    }
    bool atEnd() const { return pos_ == bytes_.size(); }

  private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

}  // namespace

void AppendEncodedPoint(MxPointBlobs& blobs, const MxPoint& point, size_t numberDims,
                        size_t textDims) {
    PutDouble(blobs.numbers, point.x);
    PutDouble(blobs.numbers, point.y);
    PutDouble(blobs.numbers, point.z);
    PutDouble(blobs.numbers, point.chainage);
    for (size_t k = 0; k < numberDims; ++k) {
        PutDouble(blobs.numbers, point.numbers[k]);
    }
    for (size_t k = 0; k < textDims; ++k) {
        const std::string_view text = std::string_view(point.texts[k]).substr(0, kMaxText);
        blobs.texts.push_back(static_cast<char>(text.size() & 0xFF));
        blobs.texts.push_back(static_cast<char>(text.size() >> 8));
        blobs.texts.append(text);
    }
    blobs.breaks.push_back(point.discontinuous ? 1 : 0);
}

MxPointBlobs EncodePoints(const MxString& string) {
    const size_t numberDims = std::min(string.numberDims, kMxMaxNumberDims);
    const size_t textDims = std::min(string.textDims, kMxMaxTextDims);
    MxPointBlobs blobs;
    blobs.numbers.reserve(string.points.size() * (kFixedNumbers + numberDims) * 8);
    blobs.breaks.reserve(string.points.size());
    for (const MxPoint& point : string.points) {
        AppendEncodedPoint(blobs, point, numberDims, textDims);
    }
    return blobs;
}

bool DecodePoints(const MxPointBlobs& blobs, size_t pointCount, MxString& string) {
    if (string.numberDims > kMxMaxNumberDims || string.textDims > kMxMaxTextDims) {
        return false;
    }
    // With two further values a point takes (4 + 2) * 8 = 48 bytes.
    const size_t perPoint = (kFixedNumbers + string.numberDims) * 8;
    if (blobs.numbers.size() != pointCount * perPoint || blobs.breaks.size() != pointCount) {
        return false;
    }
    // From here on, a false return leaves string.points partly filled, so the caller has to
    // discard the string.
    string.points.assign(pointCount, MxPoint{});
    TextReader texts(blobs.texts);
    for (size_t i = 0; i < pointCount; ++i) {
        MxPoint& point = string.points[i];
        const char* in = blobs.numbers.data() + i * perPoint;
        point.x = GetDouble(in);
        point.y = GetDouble(in + 8);
        point.z = GetDouble(in + 16);
        point.chainage = GetDouble(in + 24);
        for (size_t k = 0; k < string.numberDims; ++k) {
            point.numbers[k] = GetDouble(in + 32 + k * 8);
        }
        for (size_t k = 0; k < string.textDims; ++k) {
            auto text = texts.next();
            if (!text) {
                return false;
            }
            point.texts[k] = std::move(*text);
        }
        point.discontinuous = blobs.breaks[i] != 0;
    }
    // Bytes left over mean that the texts do not fit the given shape.
    return texts.atEnd();
}

}  // namespace lark

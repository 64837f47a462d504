/*
 * Finds the product version of a Windows executable through small random-access reads, without
 * loading the image. Both public functions wrap their source, a memory view or an open stream, in
 * one read callback. The headers yield the section table and the resource address, the resource
 * tree is then walked down to a version block, and the block's fixed part yields the two numbers.
 * A number that cannot be read in full becomes an empty optional, and a step that fails ends the
 * search with an empty string.
 */
#include "foundation/file_version.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

namespace lark {

namespace {

// Reads `size` bytes at `offset`; fewer (or none) past the end of the image.
using ReadAt = std::function<std::string(uint64_t offset, size_t size)>;

// Counted from 0, so the optional header must announce at least three data directories for this
// one to exist.
constexpr uint32_t kResourceDirectoryIndex = 2;
constexpr uint32_t kVersionResourceType = 16;
constexpr uint32_t kSubdirectoryFlag = 0x80000000u;
constexpr uint32_t kFixedInfoSignature = 0xFEEF04BDu;
constexpr size_t kSectionHeaderSize = 40;
constexpr size_t kFixedInfoSize = 52;
constexpr uint32_t kMaxVersionBlock = 0xFFFF;  // its length is a 16-bit field
constexpr int kMaxSections = 96;               // what the loader accepts
constexpr uint32_t kMaxEntries = 4096;         // a resource directory longer than this is garbage

// Reads little-endian numbers through the callback. The callbacks given to it refer to the
// caller's memory or stream, so an Image must not outlive them.
class Image {
  public:
    explicit Image(ReadAt read) : read_(std::move(read)) {}

    std::optional<uint32_t> u16(uint64_t offset) const { return little(offset, 2); }
    std::optional<uint32_t> u32(uint64_t offset) const { return little(offset, 4); }
    std::string bytes(uint64_t offset, size_t size) const { return read_(offset, size); }

  private:
    std::optional<uint32_t> little(uint64_t offset, size_t size) const {
        const std::string data = read_(offset, size);
        if (data.size() != size) {
            return std::nullopt;
        }
        // Going from the last byte to the first keeps the result independent of the host's byte
        // order: the bytes 0B 01 give 0x01, then 0x010B.
        uint32_t value = 0;
        for (size_t i = size; i-- > 0;) {
            value = (value << 8) | static_cast<unsigned char>(data[i]);
        }
        return value;
    }

    ReadAt read_;
};

// ReadHeaders fills this by position, so the order of the fields matters; the file itself stores
// the virtual size before the virtual address.
struct Section {
    uint32_t virtualAddress = 0;
    uint32_t virtualSize = 0;
    uint32_t rawSize = 0;
    uint32_t rawOffset = 0;
};

// The parts of the headers the resource walk needs.
struct Headers {
    uint32_t resourceRva = 0;
    std::vector<Section> sections;
};

std::optional<Headers> ReadHeaders(const Image& image) {
    if (image.bytes(0, 2) != "MZ") {
        return std::nullopt;
    }
    const auto peOffset = image.u32(0x3C);
    // The length is passed explicitly because a plain literal would end at its first zero byte and
    // compare only "PE".
    if (!peOffset || image.bytes(*peOffset, 4) != std::string("PE\0\0", 4)) {
        return std::nullopt;
    }
    // Widened to 64 bits before adding, so that a large offset from the file cannot wrap around to
    // a small one.
    const uint64_t coff = uint64_t{*peOffset} + 4;
    const auto sectionCount = image.u16(coff + 2);
    const auto optionalSize = image.u16(coff + 16);
    const uint64_t optional = coff + 20;
    const auto magic = image.u16(optional);
    if (!sectionCount || !optionalSize || !magic || *sectionCount > kMaxSections) {
        return std::nullopt;
    }
    // The count of data directories lies at 92 in a 32-bit (PE32) optional header and at 108 in a
    // 64-bit (PE32+) one.
    uint64_t countField = 0;
    if (*magic == 0x10B) {
        countField = 92;
    } else if (*magic == 0x20B) {
        countField = 108;
    } else {
        return std::nullopt;
    }
    const auto directoryCount = image.u32(optional + countField);
    // The directories follow the 4-byte count at 8 bytes each, so the resource entry lies at 92 +
    // 4 + 16 = 112, or at 128 in the 64-bit form.
    const uint64_t directoryField = countField + 4 + 8 * kResourceDirectoryIndex;
    if (!directoryCount || *directoryCount <= kResourceDirectoryIndex ||
        directoryField + 8 > *optionalSize) {
        return std::nullopt;
    }
    Headers headers;
    headers.resourceRva = image.u32(optional + directoryField).value_or(0);
    // The section table begins where the optional header ends by its own stated size, which may
    // differ from the size of the known fields.
    const uint64_t table = optional + *optionalSize;
    for (uint32_t i = 0; i < *sectionCount; ++i) {
        const uint64_t at = table + i * kSectionHeaderSize;
        const auto virtualSize = image.u32(at + 8);
        const auto virtualAddress = image.u32(at + 12);
        const auto rawSize = image.u32(at + 16);
        const auto rawOffset = image.u32(at + 20);
        if (!virtualSize || !virtualAddress || !rawSize || !rawOffset) {
            return std::nullopt;
        }
        headers.sections.push_back({*virtualAddress, *virtualSize, *rawSize, *rawOffset});
    }
    return headers;
}

// The file offset of a relative virtual address, when the address lies in the raw data
// of a section.
std::optional<uint64_t> FileOffset(const Headers& headers, uint64_t rva) {
    // The first comparison keeps the unsigned subtraction from wrapping. With a section at address
    // 0x3000, raw size 0x200 and raw offset 0x800, the address 0x3010 gives 0x810, while 0x3200 is
    // already outside.
    for (const Section& section : headers.sections) {
        if (rva >= section.virtualAddress && rva - section.virtualAddress < section.rawSize) {
            return uint64_t{section.rawOffset} + (rva - section.virtualAddress);
        }
    }
    return std::nullopt;
}

// The target of the directory's entry with this id, or of its first entry when `id` is
// empty. Targets are offsets from the start of the resource data, the high bit telling a
// subdirectory from a data entry.
std::optional<uint32_t> DirectoryEntry(const Image& image, uint64_t directory,
                                       std::optional<uint32_t> id) {
    const auto named = image.u16(directory + 12);
    const auto numbered = image.u16(directory + 14);
    if (!named || !numbered) {
        return std::nullopt;
    }
    // Named entries come first in the table and numbered ones after them; the cap bounds the loop
    // when the counts are nonsense.
    const uint32_t count = std::min<uint32_t>(*named + *numbered, kMaxEntries);
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t entry = directory + 16 + 8 * uint64_t{i};
        const auto name = image.u32(entry);
        if (!name) {
            return std::nullopt;
        }
        // The first field of a named entry refers to a string, so an id is compared only from
        // index *named onwards. Without an id the entry at index 0 is taken, whichever kind it is.
        if (!id || (i >= *named && *name == *id)) {
            return image.u32(entry + 4);
        }
    }
    return std::nullopt;
}

// The first version resource: type 16, then its first name and its first language.
std::optional<std::string> VersionResource(const Image& image, const Headers& headers) {
    const auto root = FileOffset(headers, headers.resourceRva);
    if (!root) {
        return std::nullopt;
    }
    std::optional<uint32_t> target = DirectoryEntry(image, *root, kVersionResourceType);
    // The first pass goes from the type to its first name, the second from that name to its first
    // language. Each pass needs a subdirectory to descend into, and what is left afterwards must
    // be a data entry.
    for (int level = 0; level < 2; ++level) {
        if (!target || !(*target & kSubdirectoryFlag)) {
            return std::nullopt;
        }
        target = DirectoryEntry(image, *root + (*target & ~kSubdirectoryFlag), std::nullopt);
    }
    if (!target || (*target & kSubdirectoryFlag)) {
        return std::nullopt;
    }
    // Unlike the targets in the tree, the data entry holds a relative virtual address, which has
    // to go through the section table again.
    const auto dataRva = image.u32(*root + *target);
    const auto dataSize = image.u32(*root + *target + 4);
    if (!dataRva || !dataSize) {
        return std::nullopt;
    }
    const auto data = FileOffset(headers, *dataRva);
    if (!data) {
        return std::nullopt;
    }
    // The cap also limits the buffer that a corrupt size field can make the reader allocate.
    return image.bytes(*data, std::min(*dataSize, kMaxVersionBlock));
}

// Does no bounds check: the caller must make sure that offset + size lies within the data.
uint32_t ReadLittle(std::string_view data, size_t offset, size_t size) {
    uint32_t value = 0;
    for (size_t i = size; i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(data[offset + i]);
    }
    return value;
}

// The version block starts with its length, the length of its value, its type and the
// key "VS_VERSION_INFO" in UTF-16; the fixed information follows on a 4-byte boundary.
std::string ProductVersionOf(std::string_view block) {
    static const std::string key = [] {
        std::string wide;
        for (char c : std::string_view("VS_VERSION_INFO")) {
            wide += c;
            wide += '\0';
        }
        return wide + std::string(2, '\0');
    }();
    // The key takes 15 * 2 + 2 = 32 bytes, so the fixed information starts at (6 + 32 + 3) / 4 * 4
    // = 40 and the block needs at least 92 bytes. The size test must stay first, since the reads
    // after it rely on it.
    const size_t fixedAt = (6 + key.size() + 3) / 4 * 4;
    if (block.size() < fixedAt + kFixedInfoSize || block.substr(6, key.size()) != key ||
        ReadLittle(block, 2, 2) < kFixedInfoSize ||
        ReadLittle(block, fixedAt, 4) != kFixedInfoSignature) {
        return "";
    }
    // The high half is the major number and the low half the minor one: 0x00120001 gives "18.1".
    const uint32_t productMs = ReadLittle(block, fixedAt + 16, 4);
    return std::to_string(productMs >> 16) + "." + std::to_string(productMs & 0xFFFF);
}

std::string ProductVersion(const Image& image) {
    const auto headers = ReadHeaders(image);
    if (!headers) {
        return "";
    }
    const auto block = VersionResource(image, *headers);
    return block ? ProductVersionOf(*block) : "";
}

}  // namespace

std::string ImageProductVersion(std::string_view image) {
    return ProductVersion(Image([image](uint64_t offset, size_t size) {
        // substr throws for a start beyond the end, so such offsets are answered here; a size that
        // reaches past the end is merely cut.
        if (offset >= image.size()) {
            return std::string();
        }
        return std::string(image.substr(offset, size));
    }));
}

std::string FileProductVersion(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return "";
    }
    return ProductVersion(Image([&file](uint64_t offset, size_t size) {
        std::string data(size, '\0');
        // An earlier read past the end leaves the stream in a failed state, in which seeking and
        // reading would do nothing.
        file.clear();
        file.seekg(static_cast<std::streamoff>(offset));
        file.read(data.data(), static_cast<std::streamsize>(size));
        // After a short read gcount tells how many bytes arrived, so the result shrinks to them
        // and the caller can see the shortfall.
        data.resize(file ? size : static_cast<size_t>(std::max<std::streamsize>(file.gcount(), 0)));
        return data;
    }));
}

}  // namespace lark

#include "foundation/file_version.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace lark {
namespace {

std::string Fixture(const std::string& name) {
    return std::string(LARKSPIRE_FIXTURE_DIR) + "/" + name;
}

TEST(FileProductVersion, ReadsTheProductVersionOfBothImageKinds) {
    EXPECT_EQ(FileProductVersion(Fixture("product-17.2.exe")), "17.2");  // 32-bit image
    EXPECT_EQ(FileProductVersion(Fixture("product-18.1.exe")), "18.1");  // 64-bit image
}

TEST(FileProductVersion, IsEmptyForFilesWithoutVersion) {
    test::TempDir dir;
    test::WriteFile(dir.file("text.exe"), "just some text, no image at all");
    test::WriteFile(dir.file("empty.exe"), "");
    EXPECT_EQ(FileProductVersion(dir.file("missing.exe")), "");
    EXPECT_EQ(FileProductVersion(dir.file("text.exe")), "");
    EXPECT_EQ(FileProductVersion(dir.file("empty.exe")), "");
    EXPECT_EQ(FileProductVersion(dir.str()), "");  // a folder
}

// The version block of the fixture ends at 0x258 + 92: every shorter prefix has no
// complete version, every longer one has it.
TEST(ImageProductVersion, EveryTruncationGivesTheVersionOrNothing) {
    const std::string image = test::ReadFile(Fixture("product-17.2.exe"));
    const size_t blockEnd = 0x258 + 92;
    ASSERT_GT(image.size(), blockEnd);
    for (size_t length = 0; length <= image.size(); ++length) {
        EXPECT_EQ(ImageProductVersion(std::string_view(image).substr(0, length)),
                  length < blockEnd ? "" : "17.2")
            << "length " << length;
    }
}

// Garbage in any single header field must never lead the reader astray: it finds the
// version, finds nothing, or (where the byte is the version itself) a different number.
TEST(ImageProductVersion, SurvivesAnyCorruptedByte) {
    const std::string image = test::ReadFile(Fixture("product-18.1.exe"));
    for (size_t at = 0; at < image.size(); ++at) {
        for (const char garbage : {'\xFF', '\x7F', '\x00'}) {
            std::string corrupted = image;
            corrupted[at] = garbage;
            const std::string version = ImageProductVersion(corrupted);
            EXPECT_TRUE(version.empty() || version.find('.') != std::string::npos) << at;
        }
    }
}

TEST(ImageProductVersion, RejectsABlockWithoutTheFixedInformationSignature) {
    std::string image = test::ReadFile(Fixture("product-17.2.exe"));
    image[0x258 + 40] = 0;  // first byte of the signature
    EXPECT_EQ(ImageProductVersion(image), "");
}

}  // namespace
}  // namespace lark

#include "foundation/file_lines.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace lark::test {
namespace {

// Byte for byte, whatever the size: nothing, bytes a text would not hold, and more than
// any block a reader would use.
TEST(ReadWholeFile, GivesTheBytesOfTheFile) {
    TempDir dir;
    std::string large;
    for (int i = 0; i < 100000; ++i) {
        large += "line " + std::to_string(i) + "\r\n";
    }
    for (const std::string& content :
         {std::string(), std::string("a"), std::string("x\0\r\n\xFF", 5), large}) {
        WriteFile(dir.file("file.txt"), content);
        const std::optional<std::string> read = ReadWholeFile(dir.file("file.txt"));
        ASSERT_TRUE(read);
        EXPECT_TRUE(*read == content) << content.size();
    }
}

TEST(ReadWholeFile, AFolderOrAMissingFileIsNoFileAndIsNotCreated) {
    TempDir dir;
    EXPECT_FALSE(ReadWholeFile(dir.str()));
    EXPECT_FALSE(ReadWholeFile(dir.file("missing.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.txt")));
}

}  // namespace
}  // namespace lark::test

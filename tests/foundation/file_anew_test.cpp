#include "foundation/file_anew.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/test_support.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace lark::test {
namespace {

namespace fs = std::filesystem;

// Writes `content` through OpenFileAnew; false when it did not open.
bool WriteAnew(const std::string& path, const std::string& content) {
    std::FILE* file = OpenFileAnew(path);
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    return std::fclose(file) == 0 && written;
}

TEST(FileAnew, ReplacesTheContentOfAFileOrCreatesIt) {
    TempDir dir;
    const std::string path = dir.file("piece.txt");
    EXPECT_TRUE(WriteAnew(path, "first, and longer\r\n"));
    EXPECT_EQ(ReadFile(path), "first, and longer\r\n");
    EXPECT_TRUE(WriteAnew(path, "second\r\n"));
    EXPECT_EQ(ReadFile(path), "second\r\n");
    EXPECT_TRUE(WriteAnew(path, ""));
    EXPECT_EQ(ReadFile(path), "");
    EXPECT_FALSE(WriteAnew(dir.file("no folder/piece.txt"), "x"));
}

#ifndef _WIN32
mode_t ModeOf(const std::string& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode;
}

// What fopen would do to the names around the file stays as it did: the permissions, a
// symbolic link and its target, a second name of the file, a file that may not be written.
TEST(FileAnew, KeepsWhatFopenKeeps) {
    TempDir dir;
    const std::string path = dir.file("piece.txt");
    WriteFile(path, "old");
    ::chmod(path.c_str(), 0640);
    EXPECT_TRUE(WriteAnew(path, "new"));
    EXPECT_EQ(ModeOf(path) & 07777, 0640u);

    fs::create_symlink(path, dir.file("link.txt"));
    EXPECT_TRUE(WriteAnew(dir.file("link.txt"), "through the link"));
    EXPECT_TRUE(S_ISLNK(ModeOf(dir.file("link.txt"))));
    EXPECT_EQ(ReadFile(path), "through the link");

    fs::create_hard_link(path, dir.file("second.txt"));
    EXPECT_TRUE(WriteAnew(path, "both names"));
    EXPECT_EQ(ReadFile(dir.file("second.txt")), "both names");

    const std::string locked = dir.file("locked.txt");
    WriteFile(locked, "kept");
    ::chmod(locked.c_str(), 0444);
    std::FILE* plain = std::fopen(locked.c_str(), "ab");  // may this user write it at all?
    const bool writable = plain != nullptr;
    if (plain != nullptr) {
        std::fclose(plain);
    }
    EXPECT_EQ(WriteAnew(locked, "changed"), writable);
    EXPECT_EQ(ReadFile(locked), writable ? "changed" : "kept");
    EXPECT_EQ(ModeOf(locked) & 07777, 0444u);
}
#endif

}  // namespace
}  // namespace lark::test

// INI files are parsed once and kept; these tests hold the kept copy to the file.

#include "foundation/ini_cache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/ini_file.h"
#include "support/test_support.h"

namespace lark::test {
namespace {

TEST(IniCache, AValueWrittenIsReadBackAndAFileChangedElsewhereIsReadAgain) {
    TempDir dir;
    const std::string file = dir.file("settings.ini");
    WriteFile(file, "[Position]\r\nTop=1\r\n");
    EXPECT_EQ(ReadIniString("Position", "Top", file), "1");
    EXPECT_EQ(WriteIniString("Position", "Top", "2", file), "1");
    EXPECT_EQ(ReadIniString("Position", "Top", file), "2");
    // Changed by another program to the same size, its time set back: a file that changed
    // shortly before it was read is read again.
    const auto stamp = std::filesystem::last_write_time(file);
    WriteFile(file, "[Position]\r\nTop=3\r\n");
    std::filesystem::last_write_time(file, stamp);
    EXPECT_EQ(ReadIniString("Position", "Top", file), "3");
    std::filesystem::remove(file);
    EXPECT_EQ(ReadIniString("Position", "Top", file), "");
    EXPECT_EQ(CachedIniDocument(file), nullptr);
}

TEST(IniCache, AFileReadLongAfterItsLastChangeIsKeptUntilItChanges) {
    TempDir dir;
    const std::string file = dir.file("language.lng");
    WriteFile(file, "[Messages]\r\ns1=one\r\n");
    std::filesystem::last_write_time(
        file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    const auto first = CachedIniDocument(file);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CachedIniDocument(file), first);  // the same copy: not read again
    WriteFile(file, "[Messages]\r\ns1=two, longer\r\n");
    EXPECT_EQ(ReadIniString("Messages", "s1", file), "two, longer");
}

}  // namespace
}  // namespace lark::test

#include "foundation/file_line_reader.h"

#include <gtest/gtest.h>

#include "foundation/file_lines.h"
#include "support/test_support.h"

namespace lark::test {
namespace {

std::vector<std::string> ReadAll(const std::string& path) {
    FileLineReader reader;
    EXPECT_TRUE(reader.open(path));
    std::vector<std::string> lines;
    for (std::string line; reader.next(line);) {
        lines.push_back(line);
    }
    EXPECT_FALSE(reader.failed());
    return lines;
}

// The blocks of whole lines, joined; false when a block but the last ends inside a line.
bool ReadBlocks(const std::string& path, std::string& joined) {
    FileLineReader reader;
    EXPECT_TRUE(reader.open(path));
    bool whole = true;
    for (std::string_view block; reader.nextLines(block);) {
        whole = whole && (joined.empty() || joined.back() == '\n');
        EXPECT_FALSE(block.empty());
        joined += block;
    }
    return whole;
}

// The lines one by one, and the blocks of whole lines, give the file as it stands.
TEST(FileLineReader, GivesTheLinesOfReadFileLinesByteForByte) {
    TempDir dir;
    // Line ends of both kinds, empty lines, a lone CR inside a line and at the end, and a
    // text longer than one block of the reader with lines across the block boundary.
    std::string big;
    for (int i = 0; i < 80000; ++i) {
        big += "line " + std::to_string(i) + (i % 3 ? "\r\n" : "\n");
    }
    // A line longer than a block, after lines that leave the block part-read.
    const std::string longLine = "short\r\n" + std::string(700000, 'z') + "\r\nafter";
    for (const std::string& content :
         {std::string(), std::string("\n"), std::string("a"), std::string("a\r\nb\n\nc"),
          std::string("x\ry\r\n\r\n"), std::string("end\r"), big, big + "tail", longLine,
          big + longLine}) {
        const std::string path = dir.file("input.txt");
        WriteFile(path, content);
        EXPECT_TRUE(ReadAll(path) == *ReadFileLines(path)) << content.substr(0, 20);
        std::string joined;
        EXPECT_TRUE(ReadBlocks(path, joined)) << content.substr(0, 20);
        EXPECT_TRUE(joined == content) << content.substr(0, 20);
    }
}

TEST(FileLineReader, AMissingFileDoesNotOpen) {
    FileLineReader reader;
    EXPECT_FALSE(reader.open("/nonexistent/folder/file.txt"));
    std::string line;
    EXPECT_FALSE(reader.next(line));
}

}  // namespace
}  // namespace lark::test

#include "foundation/file_line_reader.h"

#include <gtest/gtest.h>

#include "foundation/file_lines.h"
#include "foundation/text.h"
#include "foundation/text_limit.h"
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
        whole = whole && (joined.empty() || joined.back() == '\n' || joined.back() == '\r');
        EXPECT_FALSE(block.empty());
        joined += block;
    }
    return whole;
}

// The lines one by one, and the blocks of whole lines, give the file as it stands.
TEST(FileLineReader, GivesTheLinesOfSplitLinesByteForByte) {
    TempDir dir;
    // Line ends of every kind, empty lines, a lone CR inside a text and at the end, and a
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
        EXPECT_TRUE(ReadAll(path) == SplitLines(content)) << content.substr(0, 20);
        EXPECT_TRUE(ReadAll(path) == *ReadFileLines(path)) << content.substr(0, 20);
        std::string joined;
        EXPECT_TRUE(ReadBlocks(path, joined)) << content.substr(0, 20);
        EXPECT_TRUE(joined == content) << content.substr(0, 20);
    }
}

// Text editors end a line at CR LF, at LF and at CR alone, and so does every reader of
// lines; a CR LF split between two blocks of the reader is still one line end.
TEST(FileLineReader, CrLfLfAndCrAloneEachEndALine) {
    TempDir dir;
    using Lines = std::vector<std::string>;
    std::string straddling(size_t{1} << 18, 'b');
    straddling[(size_t{1} << 18) - 1] = '\r';
    const struct {
        std::string content;
        Lines lines;
    } cases[] = {
        {"crea,d1\rcrea,d2\rcrea,d3", {"crea,d1", "crea,d2", "crea,d3"}},
        {"a\r\rb\r", {"a", "", "b"}},
        {"a\r\nb\nc\rd\n\re", {"a", "b", "c", "d", "", "e"}},
        {"\r", {""}},
        {"\r\n\n", {"", ""}},
        {straddling + "\nnext\rlast",
         {straddling.substr(0, straddling.size() - 1), "next", "last"}},
        {"a" + straddling + "next", {"a" + straddling.substr(0, straddling.size() - 1), "next"}},
    };
    for (const auto& [content, lines] : cases) {
        const std::string path = dir.file("input.txt");
        WriteFile(path, content);
        EXPECT_TRUE(ReadAll(path) == lines) << content.substr(0, 20);
        EXPECT_TRUE(SplitLines(content) == lines) << content.substr(0, 20);
    }
}

// A line longer than the reader's longest stops the reading at it: the lines before it
// are given, the long one never is, and the reader says why it stopped.
TEST(FileLineReader, ALineLongerThanTheLongestStopsTheReadingThere) {
    TempDir dir;
    const std::string path = dir.file("input.txt");
    for (const char* end : {"\r\n", "\r", "\n", ""}) {
        WriteFile(path, "first\r\n" + std::string(1000, 'x') + "\r\n" + std::string(1001, 'y') +
                            end + "after\r\n");
        FileLineReader reader(1000);
        ASSERT_TRUE(reader.open(path));
        std::string line;
        ASSERT_TRUE(reader.next(line));
        EXPECT_EQ(line, "first");
        ASSERT_TRUE(reader.next(line));
        EXPECT_EQ(line, std::string(1000, 'x'));
        EXPECT_FALSE(reader.next(line));
        EXPECT_TRUE(reader.tooLong());
        EXPECT_TRUE(reader.failed());
        EXPECT_FALSE(reader.next(line));
    }
    // The blocks of whole lines stop too at an unended stretch longer than the longest.
    WriteFile(path, std::string(size_t{1} << 20, 'z'));
    FileLineReader blocks(1000);
    ASSERT_TRUE(blocks.open(path));
    std::string_view block;
    EXPECT_FALSE(blocks.nextLines(block));
    EXPECT_TRUE(blocks.tooLong());
}

TEST(FileLineReader, ReadFileLinesNamesTheLineTooLong) {
    TempDir dir;
    const std::string path = dir.file("input.txt");
    WriteFile(path, "first\n" + std::string(kMaxTextBytes + 1, '\0') + "\nafter\n");
    FileLinesFailure failure;
    EXPECT_FALSE(ReadFileLines(path, &failure));
    EXPECT_EQ(failure.kind, FileLinesFailure::Kind::LineTooLong);
    EXPECT_EQ(failure.lineNumber, 2u);
    WriteFile(path, "first\n" + std::string(kMaxTextBytes, '\0') + "\nafter\n");
    const auto lines = ReadFileLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 3u);
}

TEST(FileLineReader, AMissingFileDoesNotOpen) {
    FileLineReader reader;
    EXPECT_FALSE(reader.open("/nonexistent/folder/file.txt"));
    std::string line;
    EXPECT_FALSE(reader.next(line));
}

}  // namespace
}  // namespace lark::test

#pragma once
// Reading a text file line by line in blocks, so that a file of any size is gone through
// in a fixed amount of memory. The lines are those of ReadFileLines, byte for byte.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace lark {

class FileLineReader {
  public:
    FileLineReader() = default;
    FileLineReader(const FileLineReader&) = delete;
    FileLineReader& operator=(const FileLineReader&) = delete;
    ~FileLineReader();

    // False when the file cannot be opened.
    bool open(const std::string& path);
    // The next line without its line ending (CR LF or LF); false at the end of the file
    // or when it cannot be read further (then failed() tells).
    bool next(std::string& line);
    // The same as a view into the reader's block, valid until the next call: nothing is
    // copied, however many lines are read.
    bool next(std::string_view& line);
    // The next whole lines, as many as the reader holds, with their line endings as they
    // stand (the last line of the file may have none): a view valid until the next call,
    // for whoever goes through the lines faster than one call each.
    bool nextLines(std::string_view& lines);
    bool failed() const { return failed_; }

  private:
    bool fill();

    std::FILE* file_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    size_t capacity_ = 0;
    size_t pos_ = 0;  // the first byte not yet given out
    size_t end_ = 0;  // the end of the bytes read
    bool atEof_ = false;
    bool failed_ = false;
};

}  // namespace lark

#pragma once
// Reading a text file line by line in blocks, so that a file of any size is gone through
// in a fixed amount of memory. The lines are those of ReadFileLines, byte for byte: CR LF,
// LF and CR alone each end a line, as text editors take them. A line longer than the
// reader's longest (kMaxTextBytes unless told) stops the reading there, so memory stays
// bounded by that length whatever the file holds.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/text_limit.h"

namespace lark {

class FileLineReader {
  public:
    explicit FileLineReader(size_t longestLine = kMaxTextBytes) : longest_(longestLine) {}
    FileLineReader(const FileLineReader&) = delete;
    FileLineReader& operator=(const FileLineReader&) = delete;
    ~FileLineReader();

    // False when the file cannot be opened (the system's reason in errno).
    bool open(const std::string& path);
    // The next line without its line ending; false at the end of the file, when it cannot
    // be read further or at a line too long (then failed() tells).
    bool next(std::string& line);
    // The same as a view into the reader's block, valid until the next call: nothing is
    // copied, however many lines are read.
    bool next(std::string_view& line);
    // The next whole lines, as many as the reader holds, with their line endings as they
    // stand (the last line of the file may have none): a view valid until the next call,
    // for whoever goes through the lines faster than one call each. A block is never
    // longer than the longest line and two blocks of the reader.
    bool nextLines(std::string_view& lines);
    bool failed() const { return failed_; }
    // The reading stopped at a line longer than longestLine.
    bool tooLong() const { return tooLong_; }
    size_t longestLine() const { return longest_; }
    // The system's error number of a failed open() or read; 0 for none.
    int errorNumber() const { return error_; }

  private:
    bool fill();
    // Whether the unended rest held is already too long to be a line; marks the failure.
    bool restTooLong();

    std::FILE* file_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    size_t capacity_ = 0;
    size_t pos_ = 0;  // the first byte not yet given out
    size_t end_ = 0;  // the end of the bytes read
    size_t longest_;
    bool atEof_ = false;
    bool failed_ = false;
    bool tooLong_ = false;
    int error_ = 0;
};

}  // namespace lark

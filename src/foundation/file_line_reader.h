#pragma once
// Reading a text file line by line in blocks, so that a file of any size is gone through
// in a fixed amount of memory. The lines are those of ReadFileLines, byte for byte.

#include <cstdio>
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
    bool failed() const { return failed_; }

  private:
    bool fill();

    std::FILE* file_ = nullptr;
    std::string buffer_;
    size_t pos_ = 0;
    bool atEof_ = false;
    bool failed_ = false;
};

}  // namespace lark

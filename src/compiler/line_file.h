#pragma once
// A text file written line by line: lines are written byte for byte and ended with CR LF.

#include <cstdio>
#include <string>
#include <string_view>

namespace lark {

class LineFile {
  public:
    LineFile() = default;
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;
    ~LineFile();

    enum class Mode { Truncate, Append };

    // False when the file cannot be opened; it is then closed.
    bool open(const std::string& path, Mode mode);
    bool isOpen() const { return file_ != nullptr; }
    // False when the file is closed or the write failed.
    bool writeLine(std::string_view line);
    // False when buffered lines could not be written.
    bool close();

  private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace lark

#pragma once
// A text file written line by line: lines are written byte for byte and ended with CR LF.
// The lines gather in a buffer of the file's own and go to the system a large block at a
// time, so a million lines cost a few hundred writes.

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
    // False when the file is closed or a write of its lines failed.
    bool writeLine(std::string_view line) {
        if (file_ == nullptr) {
            return false;
        }
        buffer_.append(line);
        buffer_.append("\r\n", 2);
        return buffer_.size() < kBlock ? !failed_ : writeBuffer();
    }
    // Lines that end with CR LF already, written as they stand: a large text goes to the
    // system at once, without passing through the buffer.
    bool writeEndedLines(std::string_view lines);
    // False when buffered lines could not be written.
    bool close();
    // The system's error number of the first failure since open() (or of the failed
    // open or close); 0 for none.
    int error() const { return error_; }

  private:
    static constexpr size_t kBlock = size_t{1} << 18;

    bool writeBuffer();
    void noteFailure();  // keeps the error number of the first failed write

    std::FILE* file_ = nullptr;
    std::string buffer_;
    bool failed_ = false;
    int error_ = 0;
};

}  // namespace lark

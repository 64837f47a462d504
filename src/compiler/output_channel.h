#pragma once
// The one file that compiled lines are written to. Lines are written byte for byte and
// ended with CR LF.

#include <cstdio>
#include <string>
#include <string_view>

namespace lark {

class OutputChannel {
  public:
    OutputChannel() = default;
    OutputChannel(const OutputChannel&) = delete;
    OutputChannel& operator=(const OutputChannel&) = delete;
    ~OutputChannel();

    enum class Mode { Truncate, Append };

    // False when the file cannot be opened; the channel is then closed.
    bool open(const std::string& path, Mode mode);
    bool isOpen() const { return file_ != nullptr; }
    // False when the channel is closed or the write failed.
    bool writeLine(std::string_view line);
    // False when buffered lines could not be written.
    bool close();

  private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace lark

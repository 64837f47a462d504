#pragma once
// The loops over data lines: the lines of the inserting file that follow a repeated insert
// and its parameter lines, up to a line that reads "end".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace lark {

class Compiler;
class SourceStream;

// Reads data lines from the inserting file; "##" lines are skipped.
class DataLines {
  public:
    explicit DataLines(SourceStream& stream) : stream_(stream) {}

    // The next data line, exactly as stored; nullopt at a line "end" (any case, nothing
    // else on it), which is consumed, or at the end of the file. Without the end test a
    // line "end" is data like any other.
    std::optional<std::string> next(bool endTest = true);

    // Reads and drops the data lines that are left, up to "end".
    void skipRest();

    // The data lines read so far, and the line of the file the last one stands at.
    int64_t linesGiven() const { return read_; }
    // Whether the file ended before a line "end".
    bool endMissing() const { return endMissing_; }
    int lineNumber() const;

  private:
    SourceStream& stream_;
    int64_t read_ = 0;
    bool endMissing_ = false;
};

using CompileBody = std::function<void()>;

// `single`: one repetition per data line, its fields in f1..f14.
void RunSingleLoop(Compiler& compiler, DataLines& data, const CompileBody& body);

// `double`: one repetition per pair of consecutive data lines, the earlier line's fields
// in f1_s..f14_s and the later one's in f1_e..f14_e.
void RunDoubleLoop(Compiler& compiler, DataLines& data, const CompileBody& body);

}  // namespace lark

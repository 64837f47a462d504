#pragma once
// An open source file or settings section, read line by line. The whole file is held in
// memory, shared between every open stream of the same unchanged file, so that a module
// body repeated many times is read from disk once.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/file_lines.h"

namespace lark {

struct SourceFrame;

using SourceLines = std::shared_ptr<const std::vector<std::string>>;

// The lines of the files read during a run, keyed by path. An entry is used only while
// the file's time and size are unchanged, so a file written during the run (a print
// block, copyfile) is read again. File systems keep times in steps (two seconds on some),
// so a file that had changed shortly before it was read is read again when it is next
// checked.
//
// A file is checked once until the compiler may have written files itself: between two
// calls of distrust() a file that was read or found is taken as it was, without asking
// the file system again, so a body repeated a million times costs no file system call
// per repetition. Everything that writes files during a compile (switching the output,
// running the engine, the entry's start) calls distrust().
class SourceCache {
  public:
    // nullptr when the file cannot be read, and then `failure` (when given) says why.
    SourceLines load(const std::string& path, FileLinesFailure* failure = nullptr);
    // Whether a regular file is at the path, with the same trust as load().
    bool isRegularFile(const std::string& path);
    // Lines that stand for the file at `path` for the rest of the cache's life, never read
    // from disk: a source read from standard input, searched for as if it were there.
    void provide(const std::string& path, SourceLines lines);
    void distrust() { ++epoch_; }
    // Changes with every distrust(): what was found or read in one epoch holds in it.
    uint64_t epoch() const { return epoch_; }

  private:
    struct Entry {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        SourceLines lines;
        std::filesystem::file_time_type readAt;  // when the lines were read
        uint64_t checkedIn = 0;                  // the epoch in which it was last checked
    };
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, SourceLines, std::less<>> provided_;
    std::map<std::string, bool, std::less<>> regularFiles_;  // answers of this epoch only
    uint64_t regularFilesEpoch_ = 0;
    uint64_t epoch_ = 1;
};

class SourceStream {
  public:
    // nullopt when the file cannot be read.
    static std::optional<SourceStream> open(SourceCache& cache, const std::string& path);
    // A stream over lines read before.
    explicit SourceStream(SourceLines lines) : lines_(std::move(lines)) {}

    bool atEnd() const { return next_ >= lines_->size(); }
    int linesRead() const { return static_cast<int>(next_); }
    // The next line exactly as stored, without its line ending ("" at the end), valid as
    // long as the stream. Keeps `frame`'s line number current when a frame is attached.
    const std::string& readLine();
    void attach(SourceFrame* frame) { frame_ = frame; }

    // Reads lines until one whose first key.size() characters equal `key` without regard
    // to case; that line is consumed. False at the end of the stream.
    bool seekLine(std::string_view key);

    // The parameter lines after a directive: the next line, and one more while the last
    // line read, trimmed, ends with ","; the trimmed lines joined, followed by ",".
    std::string readParameterLines();

  private:
    SourceLines lines_;
    size_t next_ = 0;
    SourceFrame* frame_ = nullptr;
};

}  // namespace lark

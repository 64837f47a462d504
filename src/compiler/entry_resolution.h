#pragma once
// Where a run-list entry or an inserted module's name leads: the file found for it by the
// search of source_search.h, its lines read through the run's source cache, and the label
// to start at. The answers for the last few names are kept for as long as the cache trusts
// what it has found and read, so that a module repeated a million times is looked for
// once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/source_stream.h"

namespace lark {

class Compiler;

struct ResolvedEntry {
    std::string label;        // "[name]" or ""
    std::string fileName;     // base.extension, as the messages name the file
    std::string fullPath;     // the file found; "" when none was
    std::string folder;       // its folder, handed to what it inserts
    SourceLines lines;        // nullptr when the file could not be read
    FileLinesFailure unread;  // why, when it could not be read
    // When no file was found: a candidate where something that is no regular file stands.
    std::string notRegular;
};

// The answers kept, with everything each depends on.
class ResolvedEntries {
  public:
    static constexpr size_t kKept = 16;

    struct Question {
        std::string_view entry;
        std::string_view callerFolder;
        std::string_view callerPath;
    };

    std::shared_ptr<const ResolvedEntry> find(const Question& question, const Compiler& compiler,
                                              uint64_t epoch) const;
    void keep(const Question& question, const Compiler& compiler, uint64_t epoch,
              std::shared_ptr<const ResolvedEntry> answer);

  private:
    struct Kept {
        std::string entry;
        std::string callerFolder;
        std::string callerPath;
        std::vector<std::string> folders;  // the session's folders that the search uses
        uint64_t epoch = 0;
        std::shared_ptr<const ResolvedEntry> answer;
    };
    std::vector<Kept> kept_;
    size_t next_ = 0;  // the one replaced next once all are in use
};

// The file, lines and label of `entry` named by the file `callerPath` in `callerFolder`.
std::shared_ptr<const ResolvedEntry> ResolveEntry(Compiler& compiler, std::string_view entry,
                                                  const std::string& callerFolder,
                                                  const std::string& callerPath);

}  // namespace lark

#include "compiler/source_stream.h"

#include <chrono>
#include <filesystem>

#include "compiler/compiler.h"
#include "foundation/text.h"

namespace lark {

namespace {

// The coarsest step in which file systems keep modification times.
constexpr auto kTimeStep = std::chrono::seconds(2);

}  // namespace

void SourceCache::provide(const std::string& path, SourceLines lines) {
    provided_[path] = std::move(lines);
}

SourceLines SourceCache::load(const std::string& path, FileLinesFailure* failure) {
    if (const auto given = provided_.find(path); given != provided_.end()) {
        return given->second;
    }
    const auto hit = entries_.find(path);
    if (hit != entries_.end() && hit->second.checkedIn == epoch_) {
        return hit->second.lines;
    }
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error);
    const auto size = error ? 0 : std::filesystem::file_size(path, error);
    if (error) {
        if (failure != nullptr) {
            *failure = {FileLinesFailure::Kind::CannotOpen, error.message(), 0};
        }
        return nullptr;
    }
    // A file changed within one time step of being read may have changed again since
    // without its time showing it.
    if (hit != entries_.end() && hit->second.modified == modified && hit->second.size == size &&
        modified + kTimeStep < hit->second.readAt) {
        hit->second.checkedIn = epoch_;
        return hit->second.lines;
    }
    auto read = ReadFileLines(path, failure);
    if (!read) {
        return nullptr;
    }
    auto lines = std::make_shared<const std::vector<std::string>>(std::move(*read));
    entries_[path] = Entry{modified, size, lines, now, epoch_};
    return lines;
}

bool SourceCache::isRegularFile(const std::string& path) {
    if (provided_.find(path) != provided_.end()) {
        return true;
    }
    if (regularFilesEpoch_ != epoch_) {
        regularFiles_.clear();
        regularFilesEpoch_ = epoch_;
    }
    const auto hit = regularFiles_.find(path);
    if (hit != regularFiles_.end()) {
        return hit->second;
    }
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(path, error);
    regularFiles_.emplace(path, regular);
    return regular;
}

std::optional<SourceStream> SourceStream::open(SourceCache& cache, const std::string& path) {
    auto lines = cache.load(path);
    if (!lines) {
        return std::nullopt;
    }
    return SourceStream(std::move(lines));
}

const std::string& SourceStream::readLine() {
    static const std::string kNoLine;
    if (atEnd()) {
        return kNoLine;
    }
    // Raised first, so the frame gets a number counted from 1: the first call sets 1 and returns
    // element 0.
    ++next_;
    if (frame_ != nullptr) {
        frame_->lineNumber = static_cast<int>(next_);
    }
    return (*lines_)[next_ - 1];
}

bool SourceStream::seekLine(std::string_view key) {
    while (!atEnd()) {
        if (StartsWithNoCase(readLine(), key)) {
            return true;
        }
    }
    return false;
}

std::string SourceStream::readParameterLines() {
    std::string joined = Trim(readLine());
    std::string last = joined;
    while (!last.empty() && last.back() == ',' && !atEnd()) {
        last = Trim(readLine());
        joined += last;
    }
    // The added comma ends the last field too: the lines "a," and " b " give "a,b,".
    return joined + ",";
}

}  // namespace lark

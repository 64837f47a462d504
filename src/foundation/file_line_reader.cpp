#include "foundation/file_line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace lark {

namespace {

// Large enough that the system's read costs nothing beside the lines' own work. A file
// is first read into a buffer of kFirst, which a short file (a piece of a few lines) never
// outgrows.
constexpr size_t kBlock = size_t{1} << 18;
constexpr size_t kFirst = size_t{1} << 14;

}  // namespace

FileLineReader::~FileLineReader() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool FileLineReader::open(const std::string& path) {
    errno = 0;
    file_ = std::fopen(path.c_str(), "rb");
    error_ = file_ == nullptr ? errno : 0;
    if (file_ != nullptr) {
        std::setvbuf(file_, nullptr, _IONBF, 0);  // the blocks are read into our buffer
    }
    return file_ != nullptr;
}

// Keeps the unread rest at the front and reads the next block behind it, growing the
// buffer for a line longer than a block, never past the longest line and two blocks;
// false when nothing more came.
bool FileLineReader::fill() {
    if (atEof_ || file_ == nullptr) {
        return false;
    }
    const size_t kept = end_ - pos_;
    if (capacity_ == 0 || capacity_ - kept < kBlock) {
        const size_t most = std::max(longest_, kFirst) + 2 * kBlock;
        const size_t capacity =
            capacity_ == 0 ? kFirst : std::min(std::max(kBlock, kept * 2) + kBlock, most);
        std::unique_ptr<char[]> grown(new char[capacity]);
        if (kept > 0) {
            std::memcpy(grown.get(), buffer_.get() + pos_, kept);
        }
        buffer_ = std::move(grown);
        capacity_ = capacity;
    } else if (kept > 0 && pos_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + pos_, kept);
    }
    pos_ = 0;
    end_ = kept;
    errno = 0;
    const size_t got = std::fread(buffer_.get() + end_, 1, capacity_ - end_, file_);
    end_ += got;
    if (got < capacity_ - kept) {
        atEof_ = true;
        failed_ = std::ferror(file_) != 0;
        error_ = failed_ ? errno : 0;
    }
    return got > 0;
}

bool FileLineReader::restTooLong() {
    if (end_ - pos_ <= longest_) {
        return false;
    }
    tooLong_ = true;
    failed_ = true;
    return true;
}

bool FileLineReader::next(std::string_view& line) {
    if (failed_) {
        return false;
    }
    size_t searched = pos_;  // bytes before it hold no line end
    while (true) {
        const char* base = buffer_.get();
        const void* lf =
            end_ > searched ? std::memchr(base + searched, '\n', end_ - searched) : nullptr;
        const size_t lfAt = lf != nullptr ? static_cast<const char*>(lf) - base : end_;
        const void* cr =
            lfAt > searched ? std::memchr(base + searched, '\r', lfAt - searched) : nullptr;
        size_t stop = lfAt;       // where the line ends
        size_t after = lfAt + 1;  // where the next line begins
        bool found = lf != nullptr;
        if (cr != nullptr) {
            stop = static_cast<const char*>(cr) - base;
            // A CR at the end of what is held may be the first half of a CR LF.
            found = stop + 1 < end_;
            after = stop + 1 < end_ && base[stop + 1] == '\n' ? stop + 2 : stop + 1;
        }
        if (found) {
            if (stop - pos_ > longest_) {
                tooLong_ = failed_ = true;
                return false;
            }
            line = std::string_view(base + pos_, stop - pos_);
            pos_ = after;
            return true;
        }
        if (restTooLong()) {
            return false;
        }
        const size_t unsearched = (cr != nullptr ? stop : end_) - pos_;
        if (!fill()) {
            break;
        }
        searched = unsearched;  // fill() moved the unread rest to the front
    }
    if (failed_ || pos_ >= end_ || restTooLong()) {
        return false;
    }
    // The last line, without a line ending (or with a CR alone at the very end).
    size_t length = end_ - pos_;
    if (buffer_[end_ - 1] == '\r') {
        --length;
    }
    line = std::string_view(buffer_.get() + pos_, length);
    pos_ = end_;
    return true;
}

bool FileLineReader::nextLines(std::string_view& lines) {
    if (failed_) {
        return false;
    }
    while (true) {
        const std::string_view held(buffer_.get() + pos_, end_ - pos_);
        size_t last = held.rfind('\n');
        if (last == std::string_view::npos) {
            // Lines ended by CR alone; a CR at the very end may be the first half of a CR LF.
            last = held.size() > 1 ? held.rfind('\r', held.size() - 2) : std::string_view::npos;
        }
        if (last != std::string_view::npos) {
            lines = held.substr(0, last + 1);
            pos_ += last + 1;
            return true;
        }
        if (restTooLong() || !fill()) {
            break;
        }
    }
    if (failed_ || pos_ >= end_ || restTooLong()) {
        return false;
    }
    lines = std::string_view(buffer_.get() + pos_, end_ - pos_);  // the last line, unended
    pos_ = end_;
    return true;
}

bool FileLineReader::next(std::string& line) {
    std::string_view view;
    if (!next(view)) {
        return false;
    }
    line.assign(view);
    return true;
}

}  // namespace lark

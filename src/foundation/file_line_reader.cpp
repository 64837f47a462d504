#include "foundation/file_line_reader.h"

#include <algorithm>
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
    file_ = std::fopen(path.c_str(), "rb");
    if (file_ != nullptr) {
        std::setvbuf(file_, nullptr, _IONBF, 0);  // the blocks are read into our buffer
    }
    return file_ != nullptr;
}

// Keeps the unread rest at the front and reads the next block behind it, growing the
// buffer for a line longer than a block; false when nothing more came.
bool FileLineReader::fill() {
    if (atEof_ || file_ == nullptr) {
        return false;
    }
    const size_t kept = end_ - pos_;
    if (capacity_ == 0 || capacity_ - kept < kBlock) {
        const size_t capacity = capacity_ == 0 ? kFirst : std::max(kBlock, kept * 2) + kBlock;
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
    const size_t got = std::fread(buffer_.get() + end_, 1, capacity_ - end_, file_);
    end_ += got;
    if (got < capacity_ - kept) {
        atEof_ = true;
        failed_ = std::ferror(file_) != 0;
    }
    return got > 0;
}

bool FileLineReader::next(std::string_view& line) {
    size_t searched = pos_;  // bytes before it hold no line end
    while (true) {
        const char* start = buffer_.get() + pos_;
        const void* found = end_ > searched
                                ? std::memchr(buffer_.get() + searched, '\n', end_ - searched)
                                : nullptr;
        if (found != nullptr) {
            const size_t stop = static_cast<const char*>(found) - buffer_.get();
            size_t length = stop - pos_;
            if (length > 0 && start[length - 1] == '\r') {
                --length;
            }
            line = std::string_view(start, length);
            pos_ = stop + 1;
            return true;
        }
        const size_t unsearched = end_ - pos_;
        if (!fill()) {
            break;
        }
        searched = unsearched;  // fill() moved the unread rest to the front
    }
    if (failed_ || pos_ >= end_) {
        return false;
    }
    // The last line, without a line ending.
    size_t length = end_ - pos_;
    if (buffer_[end_ - 1] == '\r') {
        --length;
    }
    line = std::string_view(buffer_.get() + pos_, length);
    pos_ = end_;
    return true;
}

bool FileLineReader::nextLines(std::string_view& lines) {
    while (true) {
        const std::string_view held(buffer_.get() + pos_, end_ - pos_);
        const size_t last = held.rfind('\n');
        if (last != std::string_view::npos) {
            lines = held.substr(0, last + 1);
            pos_ += last + 1;
            return true;
        }
        if (!fill()) {
            break;
        }
    }
    if (failed_ || pos_ >= end_) {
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

#include "foundation/file_line_reader.h"

namespace lark {

namespace {

constexpr size_t kBlock = 1 << 16;

}  // namespace

FileLineReader::~FileLineReader() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool FileLineReader::open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "rb");
    return file_ != nullptr;
}

// Keeps the unread rest and appends the next block; false when nothing more came.
bool FileLineReader::fill() {
    if (atEof_ || file_ == nullptr) {
        return false;
    }
    buffer_.erase(0, pos_);
    pos_ = 0;
    const size_t kept = buffer_.size();
    buffer_.resize(kept + kBlock);
    const size_t got = std::fread(buffer_.data() + kept, 1, kBlock, file_);
    buffer_.resize(kept + got);
    if (got < kBlock) {
        atEof_ = true;
        failed_ = std::ferror(file_) != 0;
    }
    return got > 0;
}

bool FileLineReader::next(std::string& line) {
    while (true) {
        const size_t end = buffer_.find('\n', pos_);
        if (end != std::string::npos) {
            size_t stop = end;
            if (stop > pos_ && buffer_[stop - 1] == '\r') {
                --stop;
            }
            line.assign(buffer_, pos_, stop - pos_);
            pos_ = end + 1;
            return true;
        }
        if (!fill()) {
            break;
        }
    }
    if (failed_ || pos_ >= buffer_.size()) {
        return false;
    }
    // The last line, without a line ending.
    size_t stop = buffer_.size();
    if (buffer_[stop - 1] == '\r') {
        --stop;
    }
    line.assign(buffer_, pos_, stop - pos_);
    pos_ = buffer_.size();
    return true;
}

}  // namespace lark

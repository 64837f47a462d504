#include "compiler/line_file.h"

#include <cerrno>

#include "foundation/file_anew.h"

namespace lark {

LineFile::~LineFile() {
    close();
}

bool LineFile::open(const std::string& path, Mode mode) {
    close();
    errno = 0;
    file_ = mode == Mode::Append ? std::fopen(path.c_str(), "ab") : OpenFileAnew(path);
    failed_ = false;
    error_ = file_ == nullptr ? errno : 0;
    if (file_ != nullptr) {
        std::setvbuf(file_, nullptr, _IONBF, 0);  // the buffer is ours, grown as lines come
    }
    return file_ != nullptr;
}

void LineFile::noteFailure() {
    if (!failed_) {
        error_ = errno;
    }
    failed_ = true;
}

// One write of everything gathered. A failure stays: the file no longer holds every line.
bool LineFile::writeBuffer() {
    if (!buffer_.empty() &&
        std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
        noteFailure();
    }
    buffer_.clear();
    return !failed_;
}

bool LineFile::writeEndedLines(std::string_view lines) {
    if (file_ == nullptr) {
        return false;
    }
    if (buffer_.size() + lines.size() < kBlock) {
        buffer_.append(lines);
        return !failed_;
    }
    writeBuffer();
    if (std::fwrite(lines.data(), 1, lines.size(), file_) != lines.size()) {
        noteFailure();
    }
    return !failed_;
}

bool LineFile::close() {
    if (file_ == nullptr) {
        return true;
    }
    const bool written = writeBuffer();
    errno = 0;
    const bool closed = std::fclose(file_) == 0;
    if (!closed && error_ == 0) {
        error_ = errno;
    }
    const bool ok = closed && written;
    file_ = nullptr;
    failed_ = false;
    buffer_.clear();  // its storage is kept for the next file
    return ok;
}

}  // namespace lark

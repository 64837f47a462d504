#include "compiler/line_file.h"

namespace lark {

LineFile::~LineFile() {
    close();
}

bool LineFile::open(const std::string& path, Mode mode) {
    close();
    file_ = std::fopen(path.c_str(), mode == Mode::Append ? "ab" : "wb");
    failed_ = false;
    return file_ != nullptr;
}

bool LineFile::writeLine(std::string_view line) {
    if (file_ == nullptr) {
        return false;
    }
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
        std::fwrite("\r\n", 1, 2, file_) != 2) {
        failed_ = true;
    }
    return !failed_;
}

bool LineFile::close() {
    if (file_ == nullptr) {
        return true;
    }
    const bool ok = std::fclose(file_) == 0 && !failed_;
    file_ = nullptr;
    failed_ = false;
    return ok;
}

}  // namespace lark

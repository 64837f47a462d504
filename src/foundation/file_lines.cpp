#include "foundation/file_lines.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "foundation/file_line_reader.h"
#include "foundation/text.h"

namespace lark {

namespace {

std::string SystemReason(int errorNumber) {
    return errorNumber != 0 ? std::strerror(errorNumber) : "";
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::setvbuf(file, nullptr, _IONBF, 0);  // read straight into the text
    // The size is a hint: a file that grows meanwhile is read to its end all the same. One
    // byte more is asked for, so that a file of the size it had ends the first read.
    const auto size = std::filesystem::file_size(path, error);
    std::string content((error ? 0 : static_cast<size_t>(size)) + 1, '\0');
    size_t got = 0;
    while (true) {
        got += std::fread(content.data() + got, 1, content.size() - got, file);
        if (got < content.size()) {
            break;  // the end of the file, or a failure
        }
        content.resize(content.size() * 2);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return std::nullopt;
    }
    content.resize(got);
    return content;
}

std::optional<std::vector<std::string>> ReadFileLines(const std::string& path,
                                                      FileLinesFailure* failure) {
    FileLinesFailure why;
    std::optional<std::vector<std::string>> lines = std::vector<std::string>();
    std::error_code error;
    FileLineReader reader;
    if (!std::filesystem::is_regular_file(path, error)) {
        why.kind = FileLinesFailure::Kind::NotRegular;
        lines.reset();
    } else if (!reader.open(path)) {
        why = {FileLinesFailure::Kind::CannotOpen, SystemReason(reader.errorNumber()), 0};
        lines.reset();
    } else {
        for (std::string_view line; reader.next(line);) {
            lines->emplace_back(line);
        }
        if (reader.tooLong()) {
            why = {FileLinesFailure::Kind::LineTooLong, "", lines->size() + 1};
            lines.reset();
        } else if (reader.failed()) {
            why = {FileLinesFailure::Kind::CannotRead, SystemReason(reader.errorNumber()), 0};
            lines.reset();
        }
    }
    if (!lines && failure != nullptr) {
        *failure = std::move(why);
    }
    return lines;
}

}  // namespace lark

#pragma once
// Reading a whole file, byte for byte, as its bytes or as its lines.

#include <optional>
#include <string>
#include <vector>

namespace lark {

// The bytes of the file; nullopt when it is no regular file or cannot be read. Reading
// never creates the file.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Why ReadFileLines gave no lines.
struct FileLinesFailure {
    enum class Kind { NotRegular, CannotOpen, CannotRead, LineTooLong };
    Kind kind = Kind::CannotRead;
    std::string reason;     // the system's words, for CannotOpen and CannotRead ("" unknown)
    size_t lineNumber = 0;  // the line too long, counted from 1
};

// The lines of a file read byte for byte, without their line endings (CR LF, LF or CR
// alone, see file_line_reader.h); nullopt when it is no regular file, cannot be read or
// holds a line longer than kMaxTextBytes, and then `failure` (when given) says which.
std::optional<std::vector<std::string>> ReadFileLines(const std::string& path,
                                                      FileLinesFailure* failure = nullptr);

}  // namespace lark

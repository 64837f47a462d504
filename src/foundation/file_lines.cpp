#include "foundation/file_lines.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/text.h"

namespace lark {

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return content.str();
}

std::optional<std::vector<std::string>> ReadFileLines(const std::string& path) {
    const std::optional<std::string> content = ReadWholeFile(path);
    if (!content) {
        return std::nullopt;
    }
    return SplitLines(*content);
}

}  // namespace lark

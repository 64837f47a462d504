#include "foundation/file_lines.h"

#include <fstream>
#include <sstream>

#include "foundation/text.h"

namespace lark {

std::optional<std::vector<std::string>> ReadFileLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return SplitLines(content.str());
}

}  // namespace lark

/*
 * Builds file content in which the last line is ended too; no lines give empty content.
 */
#include "quicklong/core/whole_file.h"

namespace lark {

std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) {
        content += line;
        content += "\r\n";
    }
    return content;
}

}  // namespace lark

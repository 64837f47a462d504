/*
 * Moves a document between memory and disk as text lines: loading feeds each line to the
 * document's applyLine, saving joins what its lines() returns, so neither function parses a key
 * itself.
 */
#include "quicklong/core/lkd_file.h"

#include <filesystem>

#include "foundation/text.h"
#include "quicklong/core/whole_file.h"

namespace lark {

bool LoadLkdFile(const std::string& path, LkdDocument& document) {
    std::string content;
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        const auto read = ReadWholeFile(path);
        if (!read) {
            return false;
        }
        content = *read;
    }
    // Cleared only once the read has succeeded, because the early return above must leave the grid
    // as it was.
    document.rows.clear();
    for (const std::string& line : SplitLines(content)) {
        document.applyLine(line);
    }
    return true;
}

bool SaveLkdFile(const std::string& path, const LkdDocument& document) {
    return WriteFileWhole(path, JoinCrLf(document.lines()));
}

std::string LkdDocumentName(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace lark

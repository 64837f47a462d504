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

namespace {

bool HoldsLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

std::optional<LkdUnreadable> FindUnreadableValue(const LkdDocument& document) {
    for (const LkdField& field : kLkdFields) {
        if (HoldsLineBreak(document.value(field.key))) {
            return LkdUnreadable{field.key, document.value(field.key)};
        }
    }
    for (const LkdRow& row : document.rows) {
        const LkdRow read = ParseLkdRow(FormatLkdRow(row));
        if (HoldsLineBreak(row.text) || read.text != row.text ||
            read.lineType != Trim(row.lineType)) {
            return LkdUnreadable{kLkdRowKey, row.text};
        }
    }
    return std::nullopt;
}

bool SaveLkdFile(const std::string& path, const LkdDocument& document) {
    if (FindUnreadableValue(document)) {
        return false;
    }
    return WriteFileWhole(path, JoinCrLf(document.lines()));
}

std::string LkdDocumentName(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace lark

/*
 * Reads folders and source files for display, and compares folder paths as text without touching
 * the disk. Failures to read are not reported: the caller gets an empty or shorter list.
 * ReadSectionLabels passes each line through SectionLabel and keeps duplicates.
 */
#include "mainwindow/model/source_folder.h"

#include <algorithm>
#include <filesystem>

#include "foundation/file_lines.h"
#include "foundation/text.h"

namespace lark {

std::vector<std::string> ListSourceFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code forms do not throw for file system errors. An error while stepping ends the
    // loop, and the names found so far are kept.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (name.rfind('.', 0) != 0 && EndsWithNoCase(name, ".lkf") &&
            it->is_regular_file(typeError)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int order = CompareNoCase(a, b);
        // Names that differ only in case are ordered by their bytes, so the result does not depend
        // on the order in which the folder is read.
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

std::optional<std::string> SectionLabel(std::string_view line) {
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    const size_t close = line.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    // "[]" gives an empty label, which is still a section and differs from nullopt.
    return std::string(line.substr(1, close - 1));
}

std::vector<std::string> ReadSectionLabels(const std::string& path) {
    std::vector<std::string> labels;
    if (const auto lines = ReadFileLines(path)) {
        for (const std::string& line : *lines) {
            if (auto label = SectionLabel(line)) {
                labels.push_back(std::move(*label));
            }
        }
    }
    return labels;
}

bool IsInsideProject(std::string_view folder, std::string_view projectDir) {
    std::string withSeparator(folder);
    if (withSeparator.empty() || withSeparator.back() != '/') {
        withSeparator += '/';
    }
    // The added separator keeps a sibling out: for project "/p/MX/", "/p/MX" matches, but
    // "/p/MX2/" is cut to "/p/MX2" and does not.
    return ToLower(withSeparator.substr(0, projectDir.size())) == ToLower(projectDir);
}

}  // namespace lark

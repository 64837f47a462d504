/*
 * Tests the remembered path against the disk, first as a folder and then through its parent, and
 * falls back to Home.
 */
#include "mainwindow/model/browser_restore.h"

#include <filesystem>

namespace lark {

BrowserStart StartOfBrowser(const std::string& lastFile) {
    namespace fs = std::filesystem;
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code error;
    BrowserStart start;
    if (lastFile.empty()) {
        return start;
    }
    if (fs::is_directory(lastFile, error)) {
        start.kind = BrowserStart::Kind::Folder;
        start.folder = lastFile;
        return start;
    }
    const fs::path path(lastFile);
    const std::string parent = path.parent_path().string();
    // A bare name such as "a.dat" has no parent and gives Home.
    if (parent.empty() || !fs::is_directory(parent, error)) {
        return start;
    }
    start.kind = BrowserStart::Kind::FolderOfFile;
    start.folder = parent;
    if (fs::is_regular_file(path, error)) {
        start.fileName = path.filename().string();
    }
    return start;
}

}  // namespace lark

#pragma once
// Where the folder browser starts: the folder (and file) of Position.LastFile.

#include <string>

namespace lark {

struct BrowserStart {
    enum class Kind { Folder, Home, FolderOfFile } kind = Kind::Home;
    std::string folder;    // the folder to show (Folder, FolderOfFile)
    std::string fileName;  // the input to select (FolderOfFile when the file exists)
};

// LastFile names an existing folder: that folder. Its parent folder does not exist (or
// it is empty): the project's input folder. Otherwise its parent folder, with its file
// name to select when that file exists.
BrowserStart StartOfBrowser(const std::string& lastFile);

}  // namespace lark

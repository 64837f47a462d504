#pragma once
// The INI files of the process (Larkspire.ini, the language file), parsed once and kept:
// a window that restores itself asks for dozens of values, and each of them used to read
// and parse the whole file again. A kept file is used while its time and size are what
// they were when it was read, unless it had changed shortly before (file systems keep
// times in steps, so a same-size change within one step would not show); a file the
// program wrote itself is kept as it wrote it.

#include <memory>
#include <string>

#include "foundation/ini_document.h"

namespace lark {

// The file's document, read now or kept from before; nullptr when it cannot be read.
std::shared_ptr<const IniDocument> CachedIniDocument(const std::string& path);

// The document the program has just written as the whole of the file.
void RememberWrittenIniDocument(const std::string& path, IniDocument document);

}  // namespace lark

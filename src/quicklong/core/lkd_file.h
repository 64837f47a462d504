#pragma once
// The .lkd settings file of a long-section document: one line key=value per entry, in
// the code page, ended by CR LF.

#include <optional>
#include <string>

#include "quicklong/core/lkd_document.h"

namespace lark {

// Loads the file into the document as Open does: the grid is emptied, then every line
// is applied in turn, so keys the file does not hold keep their values and the last of a
// repeated key wins. A missing file reads as empty and is not created. False when the
// file exists but cannot be read (the document is then unchanged).
bool LoadLkdFile(const std::string& path, LkdDocument& document);

// A value that the file would not give back as it stands: a row name with a comma or
// blanks at its ends (the row's fields are split at commas and trimmed), a line break in
// any value.
struct LkdUnreadable {
    std::string key;  // kLkdRowKey for a row
    std::string value;
};
std::optional<LkdUnreadable> FindUnreadableValue(const LkdDocument& document);

// Writes the document whole (see WriteFileWhole); false when it could not be written, or
// when it holds a value that would not read back (nothing is written then).
bool SaveLkdFile(const std::string& path, const LkdDocument& document);

// The document name of a path: its base name without folder and extension.
std::string LkdDocumentName(const std::string& path);

}  // namespace lark

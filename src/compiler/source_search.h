#pragma once
// Finding the file that an entry or an insert line names.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/path_separator.h"  // NativePath, which callers split after

namespace lark {

class Compiler;

// A source path split as the user wrote it.
struct SourceName {
    std::string folder;     // parent folder as written ("" when none)
    std::string base;       // file name without extension
    std::string extension;  // "lkm" for a macro module (no extension or "lkm")
    bool absolute = false;
    bool isModule() const { return extension == "lkm"; }
    std::string fileName() const { return base + "." + extension; }
};

SourceName SplitSourceName(std::string_view path);

// Where the search looks for the name, in its order.
std::vector<std::string> SourceCandidates(const Compiler& compiler, const SourceName& name,
                                          const std::string& callerFolder);

// The first existing candidate: the path itself when absolute; otherwise below the
// caller's folder, the project folder, its inputs folder and, for macro modules, the
// project, private and public macro folders.
std::optional<std::string> FindSource(Compiler& compiler, const SourceName& name,
                                      const std::string& callerFolder);
// After FindSource found nothing: the first candidate where something that is no regular
// file stands (a folder, a device, a FIFO), so the message can say so; nullopt when none.
std::optional<std::string> FindNonRegularSource(Compiler& compiler, const SourceName& name,
                                                const std::string& callerFolder);

// The folder of a file path ("" when it has none), without a trailing separator.
std::string ParentFolder(std::string_view path);

// a/b with exactly one separator between non-empty parts.
std::string JoinPath(std::string_view folder, std::string_view rest);

}  // namespace lark

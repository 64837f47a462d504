/*
 * Judges a name by its normalized parts, then bars the compiler's own outputs by their endings.
 */
#include "compiler/project_files.h"

#include <filesystem>

#include "compiler/source_search.h"
#include "foundation/rooted_path.h"
#include "foundation/text.h"

namespace lark {

bool IsInsideProject(std::string_view name) {
    if (name.empty() || name.find(':') != std::string_view::npos) {
        return false;
    }
    const std::filesystem::path path(NativePath(name));
    if (IsRootedPath(path)) {
        return false;
    }
    int depth = 0;
    // Normalizing leaves ".." only in front: "a/../b" becomes "b", but "a/../../b" becomes "../b"
    // and is refused.
    for (const auto& part : path.lexically_normal()) {
        if (part == "..") {
            return false;
        }
        if (part != "." && !part.empty()) {
            ++depth;
        }
    }
    // "a/.." normalizes to ".", which leaves depth 0: the folder itself.
    return depth > 0;
}

bool IsProjectFileName(std::string_view name) {
    if (!IsInsideProject(name)) {
        return false;
    }
    // Compares endings, so "sub/TMPINPUT.TXT" and "mytmpinput.txt" are refused too.
    for (const char* own : {"tmpinput.txt", "tmpinput.scr", "tmpinput.key"}) {
        if (EndsWithNoCase(name, own)) {
            return false;
        }
    }
    return true;
}

}  // namespace lark

#include "functions/workbook_path.h"

#include <filesystem>

#include "compiler/compiler.h"
#include "compiler/source_search.h"
#include "foundation/path_separator.h"

namespace lark {

namespace {

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A name that does not lie below a folder it is given: an absolute path, and on Windows
// also "\rooted" (on the current drive) and "C:name" (the drive's current folder), which
// std::filesystem does not count as absolute but which name no place in the project.
bool standsAsWritten(const std::string& native) {
    const std::filesystem::path path(native);
    return path.is_absolute() || path.has_root_name() || path.has_root_directory();
}

}  // namespace

std::string ResolveWorkbookPath(Compiler& compiler, std::string_view name) {
    const std::string native = NativePath(name);
    const std::string folder = ParentFolder(native);
    const size_t slash = native.find_last_of(kPathSeparator);
    std::string file = slash == std::string::npos ? native : native.substr(slash + 1);
    const size_t dot = file.find_last_of('.');
    if (dot == std::string::npos || dot + 1 == file.size()) {
        file = file.substr(0, dot) + ".xls";
    }
    std::string candidate;
    if (standsAsWritten(native)) {
        candidate = JoinPath(folder, file);
    } else {
        const std::string base = JoinPath(compiler.hosts.mx.ProjectFolder(), folder);
        candidate = JoinPath(JoinPath(base, "excel"), file);
        if (!isRegularFile(candidate)) {
            candidate = JoinPath(base, file);
        }
    }
    if (!isRegularFile(candidate)) {
        compiler.fail(compiler.text("Outputs.s8") + ": " + file);
        return {};
    }
    return candidate;
}

}  // namespace lark

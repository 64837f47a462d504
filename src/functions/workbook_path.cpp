#include "functions/workbook_path.h"

#include <filesystem>

#include "compiler/call_context.h"
#include "compiler/project_files.h"
#include "compiler/source_search.h"
#include "foundation/path_separator.h"
#include "foundation/rooted_path.h"

namespace lark {

namespace {

// The error_code form reports a failed check as false instead of throwing; a folder gives false
// too.
bool isRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool standsAsWritten(const std::string& native) {
    return IsRootedPath(std::filesystem::path(native));
}

}  // namespace

std::string ResolveWorkbookPath(CallContext context, std::string_view name) {
    if (RefuseControlBytes(context, name)) {
        return {};
    }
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
        const std::string base = JoinPath(context.mx().projectFolder(), folder);
        candidate = JoinPath(JoinPath(base, "excel"), file);
        if (!isRegularFile(candidate)) {
            candidate = JoinPath(base, file);
        }
    }
    if (!isRegularFile(candidate)) {
        context.fail(context.text("Outputs.s8") + ": " + file);
        return {};
    }
    return candidate;
}

}  // namespace lark

#include "compiler/source_search.h"

#include <filesystem>

#include "compiler/compiler.h"
#include "compiler/source_stream.h"
#include "foundation/path_separator.h"
#include "foundation/rooted_path.h"

namespace lark {

std::string ParentFolder(std::string_view path) {
    const std::string native = NativePath(path);
    const size_t slash = native.find_last_of(kPathSeparator);
    if (slash == std::string::npos) {
        return {};
    }
    // A separator at index 0 is the root itself: its folder is that separator, where the cut below
    // would give "", the answer for no folder.
    if (slash == 0) {
        return std::string(1, kPathSeparator);
    }
    return native.substr(0, slash);
}

std::string JoinPath(std::string_view folder, std::string_view rest) {
    std::string a = NativePath(folder);
    std::string b = NativePath(rest);
    // A lone separator stays, since without it the root would turn into an empty, relative folder.
    while (a.size() > 1 && a.back() == kPathSeparator) {
        a.pop_back();
    }
    // A rest that begins with separators still lands below the folder: "a/" and "/b" give "a/b".
    while (!b.empty() && b.front() == kPathSeparator) {
        b.erase(0, 1);
    }
    if (a.empty()) {
        return b;
    }
    if (b.empty()) {
        return a;
    }
    return a.size() == 1 && a[0] == kPathSeparator ? a + b : a + kPathSeparator + b;
}

SourceName SplitSourceName(std::string_view path) {
    SourceName name;
    const std::string native = NativePath(path);
    name.absolute = IsRootedPath(std::filesystem::path(native));
    name.folder = ParentFolder(native);
    const size_t slash = native.find_last_of(kPathSeparator);
    const std::string file = slash == std::string::npos ? native : native.substr(slash + 1);
    // The last dot decides: "a.b.lkm" has the base "a.b".
    const size_t dot = file.find_last_of('.');
    if (dot == std::string::npos) {
        name.base = file;
    } else {
        name.base = file.substr(0, dot);
        name.extension = file.substr(dot + 1);
    }
    // Covers a missing dot and a trailing one: "a" and "a." both become "a.lkm".
    if (name.extension.empty()) {
        name.extension = "lkm";
    }
    return name;
}

std::vector<std::string> SourceCandidates(const Compiler& compiler, const SourceName& name,
                                          const std::string& callerFolder) {
    if (name.absolute) {
        return {JoinPath(name.folder, name.fileName())};
    }
    const Session& session = compiler.session;
    // An empty caller folder is the current folder, as for a relative entry on the
    // command line; an empty macro folder is not set up and is passed over.
    std::vector<std::string> places{callerFolder, session.projectDir,
                                    JoinPath(session.projectDir, "inputs")};
    if (name.isModule()) {
        for (const std::string* macros :
             {&session.projectMacrosDir, &session.privateMacrosDir, &session.publicMacrosDir}) {
            if (!macros->empty()) {
                places.push_back(*macros);
            }
        }
    }
    const std::string relative = JoinPath(name.folder, name.fileName());
    for (std::string& place : places) {
        place = JoinPath(place, relative);
    }
    return places;
}

std::optional<std::string> FindSource(Compiler& compiler, const SourceName& name,
                                      const std::string& callerFolder) {
    for (const std::string& candidate : SourceCandidates(compiler, name, callerFolder)) {
        if (compiler.sourceCache().isRegularFile(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindNonRegularSource(Compiler& compiler, const SourceName& name,
                                                const std::string& callerFolder) {
    for (const std::string& candidate : SourceCandidates(compiler, name, callerFolder)) {
        std::error_code error;
        if (std::filesystem::exists(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace lark

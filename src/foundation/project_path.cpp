#include "foundation/project_path.h"

#include <deque>

#include "foundation/path_separator.h"
#include "foundation/rooted_path.h"
#include "foundation/text.h"

namespace lark {

namespace {

namespace fs = std::filesystem;

// More links than this on one path is a loop.
constexpr int kMostLinks = 40;

// The path with every link followed, a link whose target does not exist yet included (a
// print file written through it would be created there); nullopt for a loop or a link that
// cannot be read.
std::optional<fs::path> RealPath(const fs::path& path) {
    fs::path real = path.root_path();
    const fs::path relative = path.relative_path();
    std::deque<fs::path> rest(relative.begin(), relative.end());
    int links = 0;
    while (!rest.empty()) {
        const fs::path part = rest.front();
        rest.pop_front();
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            real = real.parent_path();
            continue;
        }
        const fs::path next = real / part;
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(next, error))) {
            real = next;
            continue;
        }
        const fs::path target = fs::read_symlink(next, error);
        if (error || ++links > kMostLinks) {
            return std::nullopt;
        }
        if (IsRootedPath(target)) {
            real = target.root_path();
        }
        const fs::path targetRest = target.relative_path();
        rest.insert(rest.begin(), targetRest.begin(), targetRest.end());
    }
    return real;
}

bool SamePart(const fs::path& a, const fs::path& b) {
#ifdef _WIN32
    return EqualsNoCase(a.string(), b.string());
#else
    return a == b;
#endif
}

// Whether `path` lies below `folder` (both real), the folder itself not counted.
bool IsBelow(const fs::path& path, const fs::path& folder) {
    auto part = path.begin();
    for (const fs::path& folderPart : folder) {
        if (folderPart.empty()) {
            continue;  // the empty last part of a folder with its trailing separator
        }
        if (part == path.end() || !SamePart(*part, folderPart)) {
            return false;
        }
        ++part;
    }
    for (; part != path.end(); ++part) {
        if (!part->empty()) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool HasControlByte(std::string_view name) {
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return true;
        }
    }
    return false;
}

Result<ProjectPath, NameFault> ProjectPath::Of(std::string_view name) {
    if (HasControlByte(name)) {
        return Failure{NameFault::ControlByte};
    }
    if (name.empty() || name.find(':') != std::string_view::npos) {
        return Failure{NameFault::Outside};
    }
    const fs::path path(NativePath(name));
    if (IsRootedPath(path)) {
        return Failure{NameFault::Outside};
    }
    int depth = 0;
    for (const auto& part : path.lexically_normal()) {
        if (part == "..") {
            return Failure{NameFault::Outside};
        }
        if (part != "." && !part.empty()) {
            ++depth;
        }
    }
    if (depth == 0) {
        return Failure{NameFault::Outside};
    }
    return ProjectPath(std::string(name), path.lexically_normal());
}

Result<fs::path, NameFault> ProjectPath::in(std::string_view projectDir) const {
    fs::path path(std::string(projectDir) + NativePath(name_));
    const std::optional<fs::path> real = RealPath(fs::absolute(path));
    const std::optional<fs::path> project = RealPath(fs::absolute(fs::path(projectDir)));
    if (!real || !project || !IsBelow(*real, *project)) {
        return Failure{NameFault::Outside};
    }
    return path;
}

}  // namespace lark

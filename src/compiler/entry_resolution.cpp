#include "compiler/entry_resolution.h"

#include <filesystem>
#include <optional>

#include "compiler/compiler.h"
#include "compiler/source_search.h"
#include "foundation/rooted_path.h"
#include "foundation/text.h"

namespace lark {

namespace {

// The folders of the session that FindSource searches.
std::vector<std::string_view> SearchedFolders(const Compiler& compiler) {
    const Session& session = compiler.session;
    return {session.projectDir, session.projectMacrosDir, session.privateMacrosDir,
            session.publicMacrosDir};
}

// A relative entry found in the current folder is named by its full path, which is what
// the trace, the origins table and an editor opening the source at a stop need; a path
// that is already rooted stays as it was written.
std::string FullSourcePath(const std::string& found) {
    if (IsRootedPath(std::filesystem::path(found))) {
        return found;
    }
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(found, error);
    return error ? found : full.string();
}

bool SameFolders(const std::vector<std::string>& kept, const Compiler& compiler) {
    const std::vector<std::string_view> now = SearchedFolders(compiler);
    // This form of std::equal compares the lengths too, and order counts: the same folders in
    // another order do not match.
    return std::equal(kept.begin(), kept.end(), now.begin(), now.end());
}

std::shared_ptr<ResolvedEntry> Resolve(Compiler& compiler, std::string_view entry,
                                       const std::string& callerFolder,
                                       const std::string& callerPath) {
    auto resolved = std::make_shared<ResolvedEntry>();
    std::string path;
    const size_t bracket = entry.find('[');
    if (bracket == std::string_view::npos) {
        path = std::string(entry);
    } else {
        resolved->label = std::string(entry.substr(bracket));
        path = TrimRight(entry.substr(0, bracket));
    }
    if (path.empty()) {
        path = callerPath;
    }
    const SourceName name = SplitSourceName(path);
    resolved->fileName = name.fileName();
    const std::optional<std::string> found = FindSource(compiler, name, callerFolder);
    if (found) {
        resolved->fullPath = FullSourcePath(*found);
        resolved->folder = ParentFolder(resolved->fullPath);
        resolved->lines = compiler.sourceCache().load(resolved->fullPath, &resolved->unread);
    } else if (const auto other = FindNonRegularSource(compiler, name, callerFolder)) {
        resolved->notRegular = *other;
    }
    return resolved;
}

}  // namespace

std::shared_ptr<const ResolvedEntry> ResolvedEntries::find(const Question& question,
                                                           const Compiler& compiler,
                                                           uint64_t epoch) const {
    for (const Kept& kept : kept_) {
        if (kept.epoch == epoch && kept.entry == question.entry &&
            kept.callerFolder == question.callerFolder && kept.callerPath == question.callerPath &&
            SameFolders(kept.folders, compiler)) {
            return kept.answer;
        }
    }
    return nullptr;
}

void ResolvedEntries::keep(const Question& question, const Compiler& compiler, uint64_t epoch,
                           std::shared_ptr<const ResolvedEntry> answer) {
    Kept kept{std::string(question.entry),
              std::string(question.callerFolder),
              std::string(question.callerPath),
              {},
              epoch,
              std::move(answer)};
    for (const std::string_view folder : SearchedFolders(compiler)) {
        kept.folders.emplace_back(folder);
    }
    // next_ stays 0 until 16 answers are kept; the 17th then replaces slot 0, the 18th slot 1, and
    // after slot 15 comes slot 0 again, so the oldest goes first.
    if (kept_.size() < kKept) {
        kept_.push_back(std::move(kept));
        return;
    }
    kept_[next_] = std::move(kept);
    next_ = (next_ + 1) % kKept;
}

std::shared_ptr<const ResolvedEntry> ResolveEntry(Compiler& compiler, std::string_view entry,
                                                  const std::string& callerFolder,
                                                  const std::string& callerPath) {
    const ResolvedEntries::Question question{entry, callerFolder, callerPath};
    const uint64_t epoch = compiler.sourceCache().epoch();
    if (std::shared_ptr<const ResolvedEntry> kept =
            compiler.resolvedEntries().find(question, compiler, epoch)) {
        return kept;
    }
    std::shared_ptr<const ResolvedEntry> resolved =
        Resolve(compiler, entry, callerFolder, callerPath);
    if (resolved->lines != nullptr) {
        compiler.resolvedEntries().keep(question, compiler, epoch, resolved);
    }
    return resolved;
}

}  // namespace lark

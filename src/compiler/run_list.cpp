#include "compiler/run_list.h"

#include <filesystem>

#include "compiler/apply_one_file.h"
#include "compiler/compiler.h"
#include "compiler/variables.h"

namespace lark {

int RunEntries(Compiler& compiler, const std::vector<std::string>& entries,
               const std::function<void(size_t)>& onEntry) {
    compiler.reports.supReport.clear();
    // A compile without a run keeps the saved files of the last run.
    if (!compiler.compileOnly) {
        std::error_code ignored;  // a combined file that cannot be deleted is appended to
        std::filesystem::remove(compiler.session.saveOnePath, ignored);
    }
    compiler.saved.lastSavedSource.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (onEntry) {
            onEntry(i);
        }
        compiler.setStatus(compiler.text("StatusBar1.stat2"));
        compiler.saved.lastLineOne.assign(999, ' ');
        compiler.saved.lastLineSep.assign(999, ' ');
        ApplyOneFile(compiler, entries[i]);
        if (compiler.stopped()) {
            return static_cast<int>(i);
        }
        compiler.saved.lastSavedSource.assign(1, '.');
    }
    return -1;
}

void SetReady(Compiler& compiler) {
    compiler.status.clear();
    CompactVariables(compiler);
    compiler.setStatus(compiler.text("StatusBar1.stat1"));
}

}  // namespace lark

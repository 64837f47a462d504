#include "compiler/run_list.h"

#include "compiler/apply_one_file.h"
#include "compiler/compiler.h"
#include "compiler/line_origins.h"
#include "compiler/run_target.h"
#include "compiler/run_warnings.h"
#include "compiler/saved_stage.h"
#include "compiler/variables.h"

namespace lark {

namespace {

int RunEachEntry(Compiler& compiler, const std::vector<std::string>& entries,
                 const std::function<void(size_t)>& onEntry) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (onEntry) {
            onEntry(i);
        }
        compiler.setStatus(compiler.text("StatusBar1.stat2"));
        SavedStage::of(compiler).lastLineOne.clear();
        SavedStage::of(compiler).lastLineSep.clear();
        ApplyOneFile(compiler, entries[i]);
        if (compiler.stopped()) {
            return static_cast<int>(i);
        }
        SavedStage::of(compiler).lastSavedSource.assign(1, '.');
    }
    return -1;
}

}  // namespace

int RunEntries(Compiler& compiler, const std::vector<std::string>& entries,
               const std::function<void(size_t)>& onEntry) {
    compiler.commands.startRun();
    compiler.warnings().clear();
    compiler.origins().setStopPlace(std::nullopt);
    compiler.target().startList(compiler);
    SavedStage::of(compiler).lastSavedSource.clear();
    const int stoppedAt = RunEachEntry(compiler, entries, onEntry);
    compiler.target().endList(compiler);
    return stoppedAt;
}

void SetReady(Compiler& compiler) {
    compiler.clearFailure();
    CompactVariables(compiler);
    compiler.setStatus(compiler.text("StatusBar1.stat1"));
}

}  // namespace lark

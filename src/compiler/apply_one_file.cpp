#include "compiler/apply_one_file.h"

#include <filesystem>

#include "compiler/block_directives.h"
#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/output_lines.h"
#include "compiler/output_stage.h"
#include "compiler/run_target.h"
#include "compiler/saved_stage.h"
#include "compiler/source_search.h"
#include "compiler/source_stream.h"
#include "compiler/variable_stage.h"
#include "foundation/own_files.h"
#include "foundation/path_separator.h"
#include "foundation/text.h"

namespace lark {

namespace {

struct EntryPaths {
    std::string sourcePath;
    std::string suffix;  // "_[label]" for a section entry
};

EntryPaths SplitRunEntry(std::string_view entry) {
    EntryPaths paths;
    const size_t blank = entry.rfind(" [");
    if (!entry.empty() && entry.back() == ']' && blank != std::string_view::npos) {
        paths.sourcePath = std::string(entry.substr(0, blank));
        paths.suffix = "_" + std::string(entry.substr(blank + 1));
    } else {
        paths.sourcePath = std::string(entry);
    }
    return paths;
}

// The file name up to ".lkf"; a name without it keeps its name without the extension.
std::string SaveBaseName(const std::string& sourcePath) {
    const std::string path = NativePath(sourcePath);
    const size_t slash = path.find_last_of(kPathSeparator);
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t lkf = ToLower(file).find(".lkf");
    if (lkf != std::string::npos) {
        return file.substr(0, lkf);
    }
    return std::filesystem::path(file).stem().string();
}

// Every variable is forgotten but the "g_" globals, which come back at the front of the
// table with their values exactly as they were; then the presets are assigned.
void KeepOnlyGlobals(Compiler& compiler) {
    std::vector<Variable> globals;
    for (const Variable& variable : VariableStage::of(compiler).varTable.entries()) {
        if (variable.name.rfind("g_", 0) == 0) {
            globals.push_back(variable);
        }
    }
    VariableStage::of(compiler).varTable.clear();
    for (const Variable& global : globals) {
        VariableStage::of(compiler).varTable.assign(global.name, global.value);
    }
    for (const Variable& preset : VariableStage::of(compiler).presets) {
        VariableStage::of(compiler).varTable.assign(preset.name, preset.value);
    }
    VariableStage::of(compiler).tmpVarCounter = 0;
}

}  // namespace

void ApplyOneFile(Compiler& compiler, std::string_view entry) {
    compiler.sourceCache().distrust();  // every entry looks at its sources afresh
    SavedStage::of(compiler).currentSourceEntry = std::string(entry);
    const EntryPaths paths = SplitRunEntry(entry);
    SavedStage::of(compiler).saveSepPath = compiler.session.projectDir +
                                           compiler.session.saveSepPrefix +
                                           SaveBaseName(paths.sourcePath) + paths.suffix + ".inp";
    KeepOnlyGlobals(compiler);
    compiler.commands.startEntry();  // what the commands keep restarts with every entry
    compiler.target().startEntry(compiler);

    if (!OutputStage::of(compiler).open(compiler.session.projectDir + own_files::kCompiledInput,
                                        OutputKind::MxInput, OutputChannel::Mode::Truncate) ||
        !OutputStage::of(compiler).writeLine(Compiler::kFlagCreate)) {
        FailOutputWrite(compiler, true);
        return;
    }
    // The entry's own folder is already part of its path: searching below it again would
    // look for dir/dir/x.lkf. A relative entry is therefore looked up from the current
    // folder, then in the project folders; an absolute one is used as it stands.
    CompileFile(compiler, entry, "", "", "", CompileMode::Whole);
    CloseOpenBlock(compiler);
    if (!OutputStage::of(compiler).isOpen()) {
        return;  // a failed flush has already saved its piece and left it in place
    }
    const bool written = OutputStage::of(compiler).writeLine(Compiler::kFlagDelete);
    if (!OutputStage::of(compiler).close() || !written) {
        FailOutputWrite(compiler, true);
        return;
    }
    RunCompiledOutput(compiler);
}

}  // namespace lark

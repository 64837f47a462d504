#include "compiler/print_file_name.h"

#include <filesystem>
#include <vector>

#include "compiler/compiler.h"
#include "compiler/project_files.h"
#include "compiler/saved_output.h"
#include "compiler/source_stage.h"
#include "foundation/own_files.h"
#include "foundation/text.h"

namespace lark {

namespace {

namespace fs = std::filesystem;

// Two paths name the same file: equal once links are followed and the paths made normal,
// case ignored, since on the systems the sources come from a name in another case is the
// same file.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ignored;
    return EqualsNoCase(fs::weakly_canonical(a, ignored).generic_string(),
                        fs::weakly_canonical(b, ignored).generic_string());
}

// A separate saved file: the configured prefix, any name, ".inp", in the project folder.
bool IsSeparateSavedFile(const Compiler& compiler, const fs::path& relative) {
    const std::string file = relative.generic_string();
    const std::string& prefix = compiler.session.saveSepPrefix;
    const std::string part = std::string(".inp") + kSavedPartSuffix;
    return !relative.has_parent_path() && file.size() > prefix.size() + 4 &&
           StartsWithNoCase(file, prefix) &&
           (EndsWithNoCase(file, ".inp") || EndsWithNoCase(file, part));
}

// The files the program itself writes in the project: the temporary inputs, the lock of
// the run, the combined saved file and the engine's own files.
std::vector<fs::path> OwnFiles(const Compiler& compiler) {
    const std::string& project = compiler.session.projectDir;
    std::vector<fs::path> files;
    for (const char* temporary : own_files::kTemporaryInputs) {
        files.emplace_back(project + temporary);
    }
    files.emplace_back(project + own_files::kRunLock);
    if (!compiler.session.saveOnePath.empty()) {
        files.emplace_back(compiler.session.saveOnePath);
        files.emplace_back(compiler.session.saveOnePath + kSavedPartSuffix);
    }
    for (const std::string& file : compiler.hosts.mx.ownProjectFiles()) {
        files.emplace_back(file);
    }
    return files;
}

// The message keys of one use of a file name.
struct RefusalTexts {
    const char* outside;
    const char* ownFile;
    const char* source;
};

std::optional<std::string> Refusal(const Compiler& compiler, const std::string& name,
                                   const RefusalTexts& texts) {
    const Result<ProjectPath, NameFault> named = ProjectPath::Of(name);
    if (!named) {
        return NameFaultText(compiler.session.texts, named.error(), name, texts.outside);
    }
    if (const auto file = named->in(compiler.session.projectDir); !file) {
        return NameFaultText(compiler.session.texts, file.error(), name, texts.outside);
    }
    const fs::path& relative = named->normal();
    const fs::path path = fs::path(compiler.session.projectDir) / relative;
    if (IsSeparateSavedFile(compiler, relative)) {
        return compiler.text(texts.ownFile, name);
    }
    for (const fs::path& own : OwnFiles(compiler)) {
        if (SameFile(path, own)) {
            return compiler.text(texts.ownFile, name);
        }
    }
    for (const SourceFrame& frame : SourceStage::of(compiler).frames) {
        if (!frame.fullPath.empty() && SameFile(path, frame.fullPath)) {
            return compiler.text(texts.source, name);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PrintFileRefusal(const Compiler& compiler, const std::string& name) {
    return Refusal(compiler, name,
                   {"Output.printOutside", "Output.printOwnFile", "Output.printSource"});
}

std::optional<std::string> ChangedFileRefusal(const Compiler& compiler, const std::string& name) {
    return Refusal(compiler, name,
                   {"Output.fileOutside", "Output.fileOwnFile", "Output.fileSource"});
}

}  // namespace lark

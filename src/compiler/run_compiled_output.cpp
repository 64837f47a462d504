#include <filesystem>

#include "compiler/apply_one_file.h"
#include "compiler/compiler.h"
#include "compiler/saved_output.h"
#include "compiler/source_stream.h"

namespace lark {

namespace {

// An output of nothing but flag-model lines gives the engine nothing to do.
bool nothingToRun(const std::string& outputPath) {
    std::error_code error;
    const auto size = std::filesystem::file_size(outputPath, error);
    if (error || size >= 300) {
        return false;
    }
    const auto lines = ReadFileLines(outputPath);
    if (!lines) {
        return false;
    }
    const std::vector<std::string> framed{Compiler::kFlagCreate, Compiler::kFlagDelete};
    const std::vector<std::string> reframed{Compiler::kFlagDelete, Compiler::kFlagCreate,
                                            Compiler::kFlagDelete};
    return *lines == framed || *lines == reframed;
}

std::string brokenOffMessage(Compiler& compiler) {
    std::string message = compiler.text("Messages.s5");
    if (const auto failure = compiler.hosts.mx.LastInputFailure()) {
        message += "\n" + compiler.text("Compiler.engineStop", failure->line, failure->reason);
    }
    return message;
}

}  // namespace

void RunCompiledOutput(Compiler& compiler) {
    if (!SaveCompiledOutput(compiler) || compiler.stopped()) {
        return;
    }
    if (nothingToRun(compiler.outputPath)) {
        return;
    }
    compiler.setStatus(compiler.text("StatusBar1.stat3"));
    compiler.processEvents();
    compiler.mxArgs[0] = compiler.outputPath;
    compiler.lastResult = compiler.hosts.mx.ModelCommand("input", compiler.mxArgs);
    compiler.processEvents();
    compiler.setStatus(compiler.text("StatusBar1.stat2"));
    if (compiler.hosts.mx.ModelExists(Compiler::kFlagModel)) {
        compiler.setStatus(compiler.text("StatusBar1.stat4"));
        compiler.failPlain(brokenOffMessage(compiler));
    }
}

}  // namespace lark

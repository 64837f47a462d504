#include "compiler/flush_output.h"

#include <filesystem>

#include "compiler/apply_one_file.h"
#include "compiler/compiler.h"
#include "compiler/connect_autocad.h"
#include "compiler/output_lines.h"
#include "foundation/text.h"

namespace lark {

namespace {

constexpr int kReopenRetries = 100;

void DeleteIfExists(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// The other application may still hold the file for a moment after it has played it.
void ReopenEmpty(Compiler& compiler) {
    for (int attempt = 0; attempt <= kReopenRetries; ++attempt) {
        if (compiler.out.open(compiler.outputPath, OutputChannel::Mode::Truncate)) {
            return;
        }
    }
    compiler.fail(compiler.text("Compiler.cannotWrite", compiler.outputPath));
}

void FlushMxInput(Compiler& compiler) {
    const bool written = compiler.out.writeLine(Compiler::kFlagDelete);
    if (!compiler.out.close() || !written) {
        compiler.fail(compiler.text("Compiler.cannotWrite", compiler.outputPath));
    }
    RunCompiledOutput(compiler);
    if (compiler.stopped()) {
        return;  // the piece stays in tmpinput.txt for the user to look at
    }
    if (!compiler.out.open(compiler.outputPath, OutputChannel::Mode::Truncate) ||
        !compiler.out.writeLine(Compiler::kFlagCreate)) {
        compiler.fail(compiler.text("Compiler.cannotWrite", compiler.outputPath));
        return;
    }
    if (compiler.compileOnly) {
        WriteNote(compiler, compiler.text("Outputs.compileOnly"));
    }
}

// Compile only: the block's lines were compiled into their file, which nobody plays.
void SkipPlaying(Compiler& compiler) {
    compiler.out.close();
    DeleteIfExists(compiler.outputPath);
    ReopenEmpty(compiler);
}

void PlayScript(Compiler& compiler, AcadApplication& acad) {
    const std::optional<int> documents = acad.DocumentCount();
    if (documents && *documents == 0) {
        acad.AddDocument("acad");
    }
    std::optional<std::string> filedia;
    if (auto document = acad.ActiveDocument()) {
        acad.SetVisible(true);
        filedia = document->GetVariable("FILEDIA");
        document->SetVariable("FILEDIA", "0");
        document->SendCommand("_script\r" + compiler.outputPath + "\r");
    }
    WaitUntilQuiescent(acad);
    if (auto document = acad.ActiveDocument(); document && filedia) {
        document->SetVariable("FILEDIA", *filedia);
    }
}

void FlushScript(Compiler& compiler) {
    compiler.out.close();
    compiler.lastResult = ConnectAutoCAD(compiler);
    if (compiler.stopped()) {
        return;
    }
    if (compiler.acadApp) {
        PlayScript(compiler, *compiler.acadApp);
    }
    compiler.acadApp.reset();
    DeleteIfExists(compiler.outputPath);
    ReopenEmpty(compiler);
}

void FlushKeyin(Compiler& compiler) {
    compiler.out.close();
    auto microstation = compiler.hosts.cad.AttachMicroStation();
    if (!microstation) {
        compiler.fail(compiler.text("Discovery.noMicroStation", compiler.outputPath));
        return;
    }
    microstation->SendKeyin("@" + compiler.outputPath);
    microstation.reset();
    DeleteIfExists(compiler.outputPath);
    ReopenEmpty(compiler);
}

}  // namespace

void FlushOutput(Compiler& compiler) {
    if (compiler.stopped()) {
        return;
    }
    const std::string& path = compiler.outputPath;
    if (EndsWithNoCase(path, "tmpinput.txt")) {
        FlushMxInput(compiler);
    } else if (compiler.compileOnly &&
               (EndsWithNoCase(path, "tmpinput.scr") || EndsWithNoCase(path, "tmpinput.key"))) {
        SkipPlaying(compiler);
    } else if (EndsWithNoCase(path, "tmpinput.scr")) {
        FlushScript(compiler);
    } else if (EndsWithNoCase(path, "tmpinput.key")) {
        FlushKeyin(compiler);
    }
}

}  // namespace lark

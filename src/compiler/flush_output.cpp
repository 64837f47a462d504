#include "compiler/flush_output.h"

#include <cassert>
#include <filesystem>

#include "compiler/apply_one_file.h"
#include "compiler/compiler.h"
#include "compiler/connect_autocad.h"
#include "compiler/output_lines.h"
#include "compiler/output_stage.h"
#include "compiler/run_target.h"
#include "compiler/source_stream.h"
#include "foundation/text.h"

namespace lark {

namespace {

constexpr int kReopenRetries = 100;

// A missing file or a failed removal is no error here: ReopenEmpty truncates whatever is left.
void DeleteIfExists(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// The other application may still hold the file for a moment after it has played it.
void ReopenEmpty(Compiler& compiler) {
    for (int attempt = 0; attempt <= kReopenRetries; ++attempt) {
        if (OutputStage::of(compiler).reopen(OutputChannel::Mode::Truncate)) {
            return;
        }
    }
    compiler.fail(compiler.text("Compiler.cannotWrite", OutputStage::of(compiler).path()));
}

void FlushMxInput(Compiler& compiler) {
    const bool written = OutputStage::of(compiler).writeLine(Compiler::kFlagDelete);
    if (!OutputStage::of(compiler).close() || !written) {
        FailOutputWrite(compiler);
        return;
    }
    RunCompiledOutput(compiler);
    if (compiler.stopped()) {
        return;  // the piece stays in tmpinput.txt for the user to look at
    }
    if (!OutputStage::of(compiler).reopen(OutputChannel::Mode::Truncate) ||
        !OutputStage::of(compiler).writeLine(Compiler::kFlagCreate)) {
        FailOutputWrite(compiler);
        return;
    }
    compiler.target().pieceReopened(compiler);
}

// A preview: the block's lines were compiled into their file, which nobody plays.
void SkipPlaying(Compiler& compiler) {
    OutputStage::of(compiler).close();
    DeleteIfExists(OutputStage::of(compiler).path());
    ReopenEmpty(compiler);
}

void PlayScript(Compiler& compiler, AcadApplication& acad) {
    const std::optional<int> documents = acad.documentCount();
    if (documents && *documents == 0) {
        acad.addDocument("acad");
    }
    std::optional<std::string> filedia;
    if (auto document = acad.activeDocument()) {
        acad.setVisible(true);
        filedia = document->getVariable("FILEDIA");
        document->setVariable("FILEDIA", "0");
        document->sendCommand("_script\r" + OutputStage::of(compiler).path() + "\r");
    }
    if (!WaitUntilQuiescent(compiler, acad)) {
        return;
    }
    if (auto document = acad.activeDocument(); document && filedia) {
        document->setVariable("FILEDIA", *filedia);
    }
}

void FlushScript(Compiler& compiler) {
    OutputStage::of(compiler).close();
    const std::unique_ptr<AcadApplication> acad = ConnectAutoCAD(compiler);
    if (compiler.stopped()) {
        return;
    }
    assert(acad != nullptr);  // attaching nothing fails the compile
    PlayScript(compiler, *acad);
    DeleteIfExists(OutputStage::of(compiler).path());
    ReopenEmpty(compiler);
}

void FlushKeyin(Compiler& compiler) {
    OutputStage::of(compiler).close();
    auto microstation = compiler.hosts.cad.attachMicroStation();
    if (!microstation) {
        compiler.fail(compiler.text("Discovery.noMicroStation", OutputStage::of(compiler).path()));
        return;
    }
    microstation->sendKeyin("@" + OutputStage::of(compiler).path());
    microstation.reset();
    DeleteIfExists(OutputStage::of(compiler).path());
    ReopenEmpty(compiler);
}

}  // namespace

void PlayBlock(Compiler& compiler) {
    if (OutputStage::of(compiler).kind() == OutputKind::Script) {
        FlushScript(compiler);
    } else {
        FlushKeyin(compiler);
    }
}

void DropBlock(Compiler& compiler) {
    SkipPlaying(compiler);
}

void FlushOutput(Compiler& compiler) {
    if (compiler.stopped()) {
        return;
    }
    // The engine, AutoCAD or MicroStation may write files that the source reads next.
    compiler.sourceCache().distrust();
    switch (OutputStage::of(compiler).kind()) {
        case OutputKind::MxInput:
            FlushMxInput(compiler);
            break;
        case OutputKind::Script:
        case OutputKind::Keyin:
            compiler.target().takeBlock(compiler);
            break;
        case OutputKind::Print:
            break;  // a print file stays as it is
    }
}

}  // namespace lark

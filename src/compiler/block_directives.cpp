#include "compiler/block_directives.h"

#include <filesystem>

#include "compiler/compiler.h"
#include "compiler/flush_output.h"
#include "compiler/line_fields.h"
#include "compiler/line_origins.h"
#include "compiler/output_lines.h"
#include "compiler/output_stage.h"
#include "compiler/print_file_name.h"
#include "compiler/project_files.h"
#include "compiler/run_target.h"
#include "compiler/source_search.h"
#include "compiler/source_stream.h"
#include "foundation/own_files.h"
#include "foundation/text.h"

namespace lark {

namespace {

LineResult StopIfStopped(const Compiler& compiler) {
    return compiler.stopped() ? LineResult::Return : LineResult::Next;
}

// Leaves the current output and opens `path` for the block's lines.
bool SwitchOutput(Compiler& compiler, const std::string& path, OutputKind kind,
                  OutputChannel::Mode mode) {
    compiler.sourceCache().distrust();  // the file left behind may be a source read next
    OutputStage::of(compiler).close();
    if (!OutputStage::of(compiler).open(path, kind, mode)) {
        compiler.fail(compiler.text("Compiler.cannotWrite", path));
        return false;
    }
    return true;
}

LineResult BeginPlayedBlock(Compiler& compiler, const char* noteKey, const char* fileName,
                            OutputKind kind, const char* status) {
    WriteNote(compiler, compiler.text(noteKey));
    FlushOutput(compiler);
    if (compiler.stopped()) {
        return LineResult::Return;
    }
    const std::string path = compiler.session.projectDir + fileName;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    SwitchOutput(compiler, path, kind, OutputChannel::Mode::Truncate);
    compiler.setStatus(status);
    return StopIfStopped(compiler);
}

// Flushes the block and goes back to a fresh, framed MX input.
void EndBlock(Compiler& compiler) {
    FlushOutput(compiler);
    if (compiler.stopped()) {
        return;
    }
    // A played script or key-in file was opened again, empty, by the flush; it is no
    // longer needed once the block is over. A print file stays.
    const std::string blockPath = OutputStage::of(compiler).path();
    const bool played = OutputStage::of(compiler).kind() == OutputKind::Script ||
                        OutputStage::of(compiler).kind() == OutputKind::Keyin;
    // What the MX input held before the block (a preview's note) is begun afresh, and so
    // are the origins of its lines.
    compiler.origins().dropPiece();
    if (SwitchOutput(compiler, compiler.session.projectDir + own_files::kCompiledInput,
                     OutputKind::MxInput, OutputChannel::Mode::Truncate) &&
        !OutputStage::of(compiler).writeLine(Compiler::kFlagCreate)) {
        compiler.fail(compiler.text("Compiler.cannotWrite", OutputStage::of(compiler).path()));
    }
    if (played && !compiler.stopped()) {
        compiler.target().blockEnded(compiler);
    }
    if (played) {
        std::error_code ignored;
        std::filesystem::remove(blockPath, ignored);
    }
    compiler.setStatus(compiler.text("StatusBar1.stat3"));
}

}  // namespace

LineResult BeginScript(Compiler& compiler, OpenSource&, const LineFields&) {
    return BeginPlayedBlock(compiler, "Outputs.s9", own_files::kScript, OutputKind::Script,
                            "AutoCAD");
}

LineResult BeginKeyin(Compiler& compiler, OpenSource&, const LineFields&) {
    return BeginPlayedBlock(compiler, "Outputs.s13", own_files::kKeyin, OutputKind::Keyin,
                            "MicroStation");
}

LineResult BeginPrint(Compiler& compiler, OpenSource&, const LineFields& fields) {
    const std::string name = fields[1];
    if (const std::optional<std::string> refusal = PrintFileRefusal(compiler, name)) {
        compiler.fail(*refusal);
        return LineResult::Return;
    }
    WriteNote(compiler, compiler.text("Outputs.s11", name));
    FlushOutput(compiler);
    if (compiler.stopped()) {
        return LineResult::Return;
    }
    const bool append = StartsWithNoCase(fields[2], "appe");
    const std::string path = compiler.session.projectDir + NativePath(name);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    SwitchOutput(compiler, path, OutputKind::Print,
                 append ? OutputChannel::Mode::Append : OutputChannel::Mode::Truncate);
    compiler.setStatus("Print");
    return StopIfStopped(compiler);
}

LineResult EndBlock(Compiler& compiler, OpenSource&, const LineFields&) {
    EndBlock(compiler);
    return StopIfStopped(compiler);
}

void CloseOpenBlock(Compiler& compiler) {
    if (OutputIsMxInput(compiler)) {
        return;
    }
    if (compiler.stopped()) {
        // The block file keeps what was written before the stop; it is neither played nor
        // given the MX frame, and with the channel closed nothing more is written into it.
        OutputStage::of(compiler).close();
        return;
    }
    EndBlock(compiler);
}

}  // namespace lark

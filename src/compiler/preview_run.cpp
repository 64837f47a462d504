// The run's target of a preview (--compile-only): the pieces are shown as they were
// written and nothing runs; the notes say what was left undone.

#include "compiler/compiler.h"
#include "compiler/flush_output.h"
#include "compiler/genio_request.h"
#include "compiler/mx_piece.h"
#include "compiler/output_lines.h"
#include "compiler/output_stage.h"
#include "compiler/run_target.h"
#include "foundation/file_line_reader.h"

namespace lark {

// The piece read back from its file a batch at a time, so that a long piece is never held
// whole.
void PreviewRun::takePiece(Compiler& compiler) {
    constexpr size_t kBatch = 4096;
    if (compiler.stopped()) {
        return;
    }
    FileLineReader lines;
    if (!lines.open(OutputStage::of(compiler).path())) {
        compiler.failPlain(compiler.text("Compiler.cannotRead", OutputStage::of(compiler).path()));
        return;
    }
    std::vector<std::string> batch;
    bool handed = false;
    for (std::string_view line; lines.next(line);) {
        batch.emplace_back(line);
        if (batch.size() == kBatch) {
            show_(batch);
            batch.clear();
            handed = true;
        }
    }
    if (lines.failed()) {
        compiler.failPlain(compiler.text("Compiler.cannotRead", OutputStage::of(compiler).path()));
        return;
    }
    if (!batch.empty() || !handed) {
        show_(batch);
    }
}

void PreviewRun::pieceReopened(Compiler& compiler) {
    WriteNote(compiler, compiler.text("Outputs.compileOnly"));
}

void PreviewRun::takeBlock(Compiler& compiler) {
    DropBlock(compiler);
}

void PreviewRun::blockEnded(Compiler& compiler) {
    WriteNote(compiler, compiler.text("Outputs.notPlayed"));
}

// A preview changes none of the user's files.
bool PreviewRun::mayChangeFile(Compiler& compiler, const std::string& name) {
    WriteNote(compiler, compiler.text("Outputs.fileNotChanged", name));
    return false;
}

// Nothing runs, so no listing comes and the project's files stay as they are: the request
// is shown in the output, and a note says why its value is missing.
std::optional<std::vector<std::string>> PreviewRun::listing(Compiler& compiler,
                                                            const GenioRequest& request) {
    RunMxLinesNow(compiler, GenioRequestLines(compiler.session.projectDir, request));
    WriteNote(compiler, compiler.text("Outputs.compileOnlyListing", request.listingName));
    return std::nullopt;
}

}  // namespace lark

#include "compiler/mx_piece.h"

#include "compiler/apply_one_file.h"
#include "compiler/compiler.h"
#include "compiler/flush_output.h"
#include "compiler/line_origins.h"
#include "compiler/output_lines.h"
#include "compiler/output_stage.h"
#include "compiler/source_stage.h"
#include "foundation/own_files.h"

namespace lark {

namespace {

bool WriteFramedPiece(Compiler& compiler, const std::string& path,
                      const std::vector<std::string>& lines) {
    OutputChannel& out = OutputStage::of(compiler);
    bool ok = out.open(path, OutputKind::MxInput, OutputChannel::Mode::Truncate) &&
              out.writeLine(Compiler::kFlagCreate);
    for (const std::string& line : lines) {
        ok = ok && out.writeLine(line);
        if (SourceStage::of(compiler).innermost != nullptr) {
            compiler.origins().note(SourceStage::of(compiler), *SourceStage::of(compiler).innermost,
                                    out.linesWritten());
        }
    }
    ok = ok && out.writeLine(Compiler::kFlagDelete);
    return out.close() && ok;
}

// A block's file is left while the piece runs and taken up again at its end, so a print
// file or a script never receives MX lines.
void RunBesideBlock(Compiler& compiler, const std::vector<std::string>& lines) {
    const std::string blockPath = OutputStage::of(compiler).path();
    const OutputKind blockKind = OutputStage::of(compiler).kind();
    OutputStage::of(compiler).close();
    const std::string piecePath = compiler.session.projectDir + own_files::kCompiledInput;
    if (WriteFramedPiece(compiler, piecePath, lines)) {
        RunCompiledOutput(compiler);
    } else {
        compiler.fail(compiler.text("Compiler.cannotWrite", piecePath));
    }
    if (compiler.stopped()) {
        return;  // the piece stays in tmpinput.txt for the user to look at
    }
    if (!OutputStage::of(compiler).open(blockPath, blockKind, OutputChannel::Mode::Append)) {
        compiler.fail(compiler.text("Compiler.cannotWrite", blockPath));
    }
}

}  // namespace

void RunMxLinesNow(Compiler& compiler, const std::vector<std::string>& lines) {
    if (compiler.stopped()) {
        return;
    }
    if (!OutputIsMxInput(compiler)) {
        RunBesideBlock(compiler, lines);
        return;
    }
    for (const std::string& line : lines) {
        WriteCompiledLine(compiler, line);
    }
    FlushOutput(compiler);
}

}  // namespace lark

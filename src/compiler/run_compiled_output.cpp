#include "compiler/apply_one_file.h"

#include <chrono>

#include "compiler/compiler.h"
#include "compiler/line_origins.h"
#include "compiler/origin_text.h"
#include "compiler/output_stage.h"
#include "compiler/run_target.h"
#include "compiler/run_trace.h"
#include "compiler/saved_output.h"
#include "compiler/source_stream.h"
#include "foundation/file_line_reader.h"
#include "foundation/text.h"

namespace lark {

namespace {

// A piece of nothing but flag-model lines and notes gives the engine nothing to do: a
// source with only a script block does not start it.
bool NothingToRun(const std::string& outputPath) {
    FileLineReader lines;  // read only as far as the first line to run
    if (!lines.open(outputPath)) {
        return false;
    }
    for (std::string_view line; lines.next(line);) {
        const bool isFlag =
            EqualsNoCase(line, Compiler::kFlagCreate) || EqualsNoCase(line, Compiler::kFlagDelete);
        if (!isFlag && line.substr(0, 3) != "   ") {
            return false;
        }
    }
    return !lines.failed();  // what could not be read is the engine's to report
}

// A compile that stopped before it wrote a line (its source not found, say) leaves nothing
// worth saving: an empty saved file would look like the output of a source that is empty.
bool OnlyFlagLines(const std::string& outputPath) {
    FileLineReader lines;
    if (!lines.open(outputPath)) {
        return false;
    }
    for (std::string_view line; lines.next(line);) {
        if (!EqualsNoCase(line, Compiler::kFlagCreate) &&
            !EqualsNoCase(line, Compiler::kFlagDelete)) {
            return false;
        }
    }
    return !lines.failed();
}

// The message says where in the sources the refused line came from; the engine's run
// report, where it keeps one, says it too.
std::string BrokenOffMessage(Compiler& compiler, int32_t answer) {
    std::string message = compiler.text("Messages.s5");
    const auto failure = compiler.hosts.mx.lastInputFailure();
    if (failure && failure->lineNumber > 0) {
        const BrokenOffText stop = EngineStopText(compiler, *failure);
        compiler.hosts.mx.addToRunReport(stop.report);
        return message + "\n" + stop.message;
    }
    if (failure) {
        message += "\n" + compiler.text("Compiler.engineFailed", compiler.quote(failure->reason));
    } else {
        message +=
            "\n" + (answer != kMxOk ? compiler.text("Compiler.engineAnswer", std::to_string(answer))
                                    : compiler.text("Compiler.engineNoLine"));
    }
    // The engine named no line: the piece's first and last origins bound where it stopped.
    const BrokenOffText range = PieceRangeText(compiler);
    compiler.hosts.mx.addToRunReport(range.report);
    return range.message.empty() ? message : message + "\n" + range.message;
}

// The engine's own answer decides as well as the flag model: a store that refuses the very
// first line (the flag model's own) leaves no flag model behind to tell of it.
bool RunBrokeOff(Compiler& compiler, int32_t answer) {
    return answer != kMxOk || compiler.hosts.mx.lastInputFailure().has_value() ||
           compiler.hosts.mx.modelExists(Compiler::kFlagModel);
}

}  // namespace

void RunCompiledOutput(Compiler& compiler) {
    compiler.sourceCache().distrust();  // the saved files and the engine's run write files
    compiler.origins().closePiece();
    compiler.target().takePiece(compiler);
    compiler.origins().nextPiece();
}

void RunPieceInEngine(Compiler& compiler) {
    if (compiler.stopped() && OnlyFlagLines(OutputStage::of(compiler).path())) {
        return;
    }
    if (!SaveCompiledOutput(compiler) || compiler.stopped()) {
        return;
    }
    if (NothingToRun(OutputStage::of(compiler).path())) {
        return;
    }
    compiler.setStatus(compiler.text("StatusBar1.stat3"));
    compiler.processEvents();
    const auto started = std::chrono::steady_clock::now();
    const int32_t answer =
        compiler.hosts.mx.modelCommand("input", MxArgs{OutputStage::of(compiler).path()});
    if (Tracing(compiler)) {
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - started);
        TraceLine(compiler, compiler.text("Compiler.tracePiece",
                                          std::to_string(OutputStage::of(compiler).linesWritten()),
                                          std::to_string(took.count())));
    }
    compiler.processEvents();
    compiler.setStatus(compiler.text("StatusBar1.stat2"));
    if (RunBrokeOff(compiler, answer)) {
        compiler.setStatus(compiler.text("StatusBar1.stat4"));
        compiler.failPlain(BrokenOffMessage(compiler, answer));
    }
}

}  // namespace lark

// The run's target of an ordinary run: the engine runs the pieces, the CAD programs play
// the blocks, the files of the last run are replaced.

#include "compiler/apply_one_file.h"
#include "compiler/compiler.h"
#include "compiler/flush_output.h"
#include "compiler/genio_request.h"
#include "compiler/run_target.h"
#include "compiler/run_warnings.h"
#include "compiler/saved_output.h"
#include "compiler/saved_stage.h"

namespace lark {

namespace {

// The lines of a message, each ended with CR LF as the report's lines are.
std::string ReportLines(const std::string& message) {
    std::string lines;
    for (const char c : message) {
        lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return lines + "\r\n";
}

}  // namespace

namespace {

class EngineRunTarget final : public RunTarget {
  public:
    void startList(Compiler& compiler) override { DeleteSavedFile(compiler.session.saveOnePath); }

    void startEntry(Compiler& compiler) override {
        DeleteSavedFile(SavedStage::of(compiler).saveSepPath);  // one that cannot be is appended to
        if (compiler.hosts.mx.modelExists(Compiler::kFlagModel)) {
            compiler.hosts.mx.modelCommand("dele", MxArgs{Compiler::kFlagModel});
        }
    }

    // The warnings are added to the report of the engine's last run.
    void endList(Compiler& compiler) override {
        std::string lines;
        for (const RunWarning& warning : compiler.warnings().all()) {
            lines += ReportLines(WarningText(compiler, warning));
        }
        if (!lines.empty()) {
            compiler.hosts.mx.addToRunReport(lines);
        }
    }

    void takePiece(Compiler& compiler) override { RunPieceInEngine(compiler); }
    void pieceReopened(Compiler&) override {}
    void takeBlock(Compiler& compiler) override { PlayBlock(compiler); }
    void blockEnded(Compiler&) override {}
    bool mayChangeFile(Compiler&, const std::string&) override { return true; }

    std::optional<std::vector<std::string>> listing(Compiler& compiler,
                                                    const GenioRequest& request) override {
        return ListingFromEngine(compiler, request);
    }
};

}  // namespace

RunTarget& EngineRun() {
    static EngineRunTarget target;
    return target;
}

}  // namespace lark

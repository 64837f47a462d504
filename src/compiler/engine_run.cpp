// The run's target of an ordinary run: the engine runs the pieces, the CAD programs play
// the blocks, the files of the last run are replaced.

#include "compiler/apply_one_file.h"
#include "compiler/compiler.h"
#include "compiler/flush_output.h"
#include "compiler/genio_request.h"
#include "compiler/run_target.h"
#include "compiler/saved_output.h"
#include "compiler/saved_stage.h"

namespace lark {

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

#pragma once
// Where the compiled pieces of a run go, chosen once before the run: into the engine,
// which runs them (the run), or to whoever shows them without running anything (the
// preview of --compile-only). The compiler asks its target at the few moments the two
// differ; nothing else asks which one it is. Each call comes once a piece, a block, a
// file command or a listing, never once a line.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lark {

class Compiler;
struct GenioRequest;

class RunTarget {
  public:
    virtual ~RunTarget() = default;

    // Before the first entry of a run list, and before each entry's first line: what the
    // last run left that this one replaces (the saved files, a flag model left over).
    virtual void startList(Compiler& compiler) = 0;
    virtual void startEntry(Compiler& compiler) = 0;
    // After the last entry of the list, or the one that stopped it: the run's warnings.
    virtual void endList(Compiler& compiler) = 0;
    // The piece of MX input in the output file is complete and closed.
    virtual void takePiece(Compiler& compiler) = 0;
    // A new piece was opened after one was taken, its flag model line written.
    virtual void pieceReopened(Compiler& compiler) = 0;
    // The script or key-in block in the output file is complete; the same file is open
    // again, empty, afterwards.
    virtual void takeBlock(Compiler& compiler) = 0;
    // The MX input after a script or key-in block was opened.
    virtual void blockEnded(Compiler& compiler) = 0;
    // kill or copyfile is about to change the project's file `name`: whether it may.
    virtual bool mayChangeFile(Compiler& compiler, const std::string& name) = 0;
    // The lines of the listing the engine writes for the request (see genio_request.h);
    // nullopt when there is none.
    virtual std::optional<std::vector<std::string>> listing(Compiler& compiler,
                                                            const GenioRequest& request) = 0;
};

// The run: the engine runs each piece, the CAD programs play the blocks, the saved files
// are written and the project's files changed. It keeps no state; every compiler starts
// with it.
RunTarget& EngineRun();

// The preview: each piece is handed to `show` as it was written, a batch of lines at a
// time (a long piece in several), and nothing runs: no flag model is deleted, no script or
// key-in is played, no saved file is written or deleted, kill and copyfile change
// nothing, the engine writes no listing. Print files are still written. What follows a
// piece sees the project as it stood, and note lines in the output say what was left
// undone.
class PreviewRun final : public RunTarget {
  public:
    using Show = std::function<void(const std::vector<std::string>& lines)>;
    explicit PreviewRun(Show show) : show_(std::move(show)) {}

    void startList(Compiler&) override {}
    void startEntry(Compiler&) override {}
    void endList(Compiler&) override {}
    void takePiece(Compiler& compiler) override;
    void pieceReopened(Compiler& compiler) override;
    void takeBlock(Compiler& compiler) override;
    void blockEnded(Compiler& compiler) override;
    bool mayChangeFile(Compiler& compiler, const std::string& name) override;
    std::optional<std::vector<std::string>> listing(Compiler& compiler,
                                                    const GenioRequest& request) override;

  private:
    Show show_;
};

}  // namespace lark

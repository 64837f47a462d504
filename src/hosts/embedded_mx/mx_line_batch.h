#pragma once
// The lines of one input run, committed together in batches. Each line runs inside a
// savepoint of the open transaction: a refused line is undone alone and the lines before
// it are committed, as if every line had been its own transaction. A batch is committed
// after 20,000 lines or 250 ms, so a run that is killed loses only the lines of the batch
// it was in, and the store's lock is taken once per batch instead of once per line.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "hosts/embedded_mx/mx_command.h"
#include "hosts/mx_engine.h"

namespace lark {

class MxLineBatch {
  public:
    explicit MxLineBatch(MxStore& store) : store_(store) {}
    ~MxLineBatch();
    MxLineBatch(const MxLineBatch&) = delete;
    MxLineBatch& operator=(const MxLineBatch&) = delete;

    // Runs the line's step (which returns its MxStep by reference) in a savepoint; the failure of
    // the line, or of a commit (then reported at the first line that the commit would have saved),
    // or nothing.
    template <typename Step>
    std::optional<MxInputFailure> run(int number, std::string_view text, Step&& step) {
        if (std::optional<MxInputFailure> failure = beginLine(number, text)) {
            return failure;
        }
        MxStep& result = step();
        if (!result.ok()) {
            if (!store_.inTransaction()) {
                // SQLite rolled the whole batch back itself (a full disk does that): the
                // lines before this one were lost with it.
                open_ = false;
                return MxInputFailure{firstNumber_, firstText_,
                                      "the change cannot be saved: " + store_.lastError()};
            }
            store_.undoLine();
            if (std::optional<MxInputFailure> lost = commit()) {
                return lost;
            }
            return MxInputFailure{number, std::string(text), std::move(result.failure)};
        }
        return endLine();
    }

    // A line taken without a savepoint (it changes nothing, or a block keeps it in memory
    // until a later line stores it): it counts towards the batch, so a batch is committed
    // in time however many such lines follow.
    std::optional<MxInputFailure> pass() {
        if (!open_) {
            return std::nullopt;
        }
        ++lines_;
        ++passed_;
        return full(passed_ % kClockEvery == 0) ? commit() : std::nullopt;
    }

    // Commits the open batch at the end of the run; the failure as run() gives it.
    std::optional<MxInputFailure> commit();

  private:
    static constexpr int kClockEvery = 256;  // lines without a savepoint between looks at the clock

    std::optional<MxInputFailure> beginLine(int number, std::string_view text);
    std::optional<MxInputFailure> endLine();
    bool full(bool lookAtClock);

    MxStore& store_;
    bool open_ = false;
    int firstNumber_ = 0;  // the batch's first line, where a failed commit is reported
    std::string firstText_;
    int lines_ = 0;
    int passed_ = 0;  // lines of the batch taken without a savepoint
    std::chrono::steady_clock::time_point started_;
};

}  // namespace lark

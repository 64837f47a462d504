#include "hosts/embedded_mx/mx_line_batch.h"

#include "hosts/embedded_mx/mx_store.h"

namespace lark {

namespace {

constexpr int kMostLines = 20000;
constexpr auto kLongest = std::chrono::milliseconds(250);

}  // namespace

MxLineBatch::~MxLineBatch() {
    if (open_) {
        store_.rollback();  // only on a path that never finished the run
    }
}

std::optional<MxInputFailure> MxLineBatch::beginLine(int number, std::string_view text) {
    if (!open_) {
        if (!store_.begin()) {
            return MxInputFailure{number, std::string(text),
                                  "the model database cannot be changed: " + store_.lastError()};
        }
        open_ = true;
        firstNumber_ = number;
        firstText_ = text;
        lines_ = 0;
        passed_ = 0;
        started_ = std::chrono::steady_clock::now();
    }
    if (!store_.beginLine()) {
        std::string reason = "the model database cannot be changed: " + store_.lastError();
        if (std::optional<MxInputFailure> lost = commit()) {
            return lost;
        }
        return MxInputFailure{number, std::string(text), std::move(reason)};
    }
    return std::nullopt;
}

std::optional<MxInputFailure> MxLineBatch::endLine() {
    if (!store_.endLine()) {
        std::string reason = "the change cannot be saved: " + store_.lastError();
        store_.rollback();
        open_ = false;
        return MxInputFailure{firstNumber_, firstText_, std::move(reason)};
    }
    ++lines_;
    return full(true) ? commit() : std::nullopt;
}

// A line with a savepoint costs far more than a look at the clock, so after each one the
// clock is looked at: however slow the lines, a batch stays open no longer than kLongest
// past its last such line. Lines without one are counted off between looks.
bool MxLineBatch::full(bool lookAtClock) {
    if (lines_ >= kMostLines) {
        return true;
    }
    return lookAtClock && std::chrono::steady_clock::now() - started_ >= kLongest;
}

std::optional<MxInputFailure> MxLineBatch::commit() {
    if (!open_) {
        return std::nullopt;
    }
    open_ = false;
    if (!store_.commit()) {
        std::string reason = "the change cannot be saved: " + store_.lastError();
        store_.rollback();
        return MxInputFailure{firstNumber_, firstText_, std::move(reason)};
    }
    return std::nullopt;
}

}  // namespace lark

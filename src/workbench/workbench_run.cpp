// The one way a run goes: the hold on the project, the run list, the outcome, the idle
// state.

#include "compiler/compiler.h"
#include "compiler/run_list.h"
#include "compiler/run_target.h"
#include "workbench/workbench.h"

namespace lark {

ProjectHold Workbench::holdProject(const ProjectWaiting& waiting) {
    ProjectHold hold;
    const std::optional<std::string> projectDir =
        projectOpen() ? std::optional<std::string>(session_.projectDir) : prepareProjectFolder();
    if (!projectDir) {
        return hold;
    }
    hold.lock_ = std::make_unique<ProjectLock>(*projectDir);
    ProjectLock& lock = *hold.lock_;
    ProjectLock::Outcome outcome = lock.tryHold();
    if (outcome == ProjectLock::Outcome::Busy && waiting.wait == ProjectWait::Wait) {
        if (waiting.announce) {
            waiting.announce(*projectDir);
        }
        outcome = lock.holdWaiting(waiting.whileWaiting);
    }
    switch (outcome) {
        case ProjectLock::Outcome::Held:
            holdingProject_ = true;
            hold.holding_ = &holdingProject_;
            break;
        case ProjectLock::Outcome::Busy:
            hold.refusal_ = session_.texts.text("Project.lockBusy", *projectDir);
            break;
        case ProjectLock::Outcome::Failed:
            hold.refusal_ = session_.texts.text("Project.lockFailed", lock.path(), lock.error());
            break;
    }
    return hold;
}

RunOutcome Workbench::run(const RunRequest& request) {
    Compiler& compiler = *compiler_;
    RunOutcome outcome;
    ProjectHold hold;  // none when a draw holds the project already
    if (!holdingProject_) {
        hold = holdProject(request.waiting);
    }
    if (hold.refused()) {
        outcome.result = RunOutcome::Result::Refused;
        outcome.message = hold.refusal();
    } else {
        RunTarget& target = compiler.target();
        if (request.target != nullptr) {
            compiler.setTarget(*request.target);
        }
        const int stoppedAt = RunEntries(compiler, request.entries, request.onEntry);
        compiler.setTarget(target);
        if (stoppedAt >= 0) {
            outcome.result = RunOutcome::Result::Stopped;
            outcome.stoppedAt = static_cast<size_t>(stoppedAt);
            outcome.message = compiler.status().runMessage;
        }
    }
    if (request.finished) {
        request.finished(outcome);
    }
    SetReady(compiler);
    return outcome;
}

}  // namespace lark

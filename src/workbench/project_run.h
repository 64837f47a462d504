#pragma once
// One run of a list of entries through the workbench: what the caller asks for and the
// outcome it gets back. The command line, --long-section, the main window's run and
// QuickLong's Draw all run this way, so the hold on the project, the run and the return
// to the idle state are written once.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/project_lock.h"

namespace lark {

class RunTarget;

// What a run does when another run is using the project: wait for it, or refuse at once.
enum class ProjectWait { Wait, Refuse };

// How a run meets a project that another run holds.
struct ProjectWaiting {
    ProjectWaiting(ProjectWait waitOrRefuse = ProjectWait::Wait,
                   std::function<void(const std::string& projectDir)> announceWait = {},
                   std::function<void()> betweenLooks = {})
        : wait(waitOrRefuse),
          announce(std::move(announceWait)),
          whileWaiting(std::move(betweenLooks)) {}

    ProjectWait wait;
    // Told once, with the project folder, when the run starts to wait.
    std::function<void(const std::string& projectDir)> announce;
    std::function<void()> whileWaiting;  // called between two looks at the lock
};

struct RunOutcome {
    enum class Result { Complete, Stopped, Refused };
    Result result = Result::Complete;
    std::optional<size_t> stoppedAt;  // Stopped: the index of the entry that stopped it
    // Stopped: the run message; Refused: why the project could not be held.
    std::string message;

    bool complete() const { return result == Result::Complete; }
};

// The project held for one run, or for a draw that runs several times (the strings it
// prepares, its runs, what it deletes afterwards); it lets go when it ends. While a
// hold made by the workbench lives, the workbench's runs take no second one.
class ProjectHold {
  public:
    ProjectHold() = default;
    ProjectHold(ProjectHold&& other) noexcept;
    ProjectHold& operator=(ProjectHold&& other) noexcept;
    ~ProjectHold();

    bool held() const { return lock_ != nullptr && lock_->held(); }
    // Another run holds the project, or its lock could not be taken. A project folder that
    // cannot be made is neither held nor refused: openProject() says why.
    bool refused() const { return !refusal_.empty(); }
    const std::string& refusal() const { return refusal_; }

  private:
    friend class Workbench;
    std::unique_ptr<ProjectLock> lock_;
    std::string refusal_;
    bool* holding_ = nullptr;  // the workbench's mark of a living hold, cleared at the end
};

struct RunRequest {
    explicit RunRequest(std::vector<std::string> runEntries, ProjectWaiting howToWait = {})
        : entries(std::move(runEntries)), waiting(std::move(howToWait)) {}

    std::vector<std::string> entries;
    ProjectWaiting waiting;
    // Told the index of each entry before it runs.
    std::function<void(size_t)> onEntry;
    // Told the outcome before the compiler goes back to the idle state: a window ends its
    // busy look and shows its message over the run's last status.
    std::function<void(const RunOutcome&)> finished;
    // Where the compiled pieces go (compiler/run_target.h), for this run: the engine when
    // none is given, or a preview.
    RunTarget* target = nullptr;
};

}  // namespace lark

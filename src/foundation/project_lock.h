#pragma once
// The hold of one run on its project: a lock on the file larkspire.lock in the project
// folder, taken for the whole of a run, so that two runs on one project (two command
// lines, or a command line and the window) never share tmpinput.txt and the engine's
// store. The lock belongs to the process: it ends with the process however that ends, so
// a killed run never leaves the project locked.

#include <functional>
#include <string>

#include "foundation/own_files.h"

namespace lark {

class ProjectLock {
  public:
    static constexpr const char* kFileName = own_files::kRunLock;

    // Takes nothing yet. `projectDir` may end with a separator.
    explicit ProjectLock(const std::string& projectDir);
    ~ProjectLock();  // lets go when held
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    enum class Outcome { Held, Busy, Failed };

    // Takes the lock if no other run holds it, without waiting.
    Outcome tryHold();
    // Takes the lock, waiting as long as another run holds it; `whileWaiting` is called
    // once before the wait and then between two looks at the lock (ten times a second),
    // so a window can keep drawing. Held or Failed.
    Outcome holdWaiting(const std::function<void()>& whileWaiting);
    void release();

    bool held() const { return held_; }
    const std::string& path() const { return path_; }
    // Why the lock file could not be opened, after Failed.
    const std::string& error() const { return error_; }

  private:
    std::string path_;
    std::string error_;
#ifdef _WIN32
    void* handle_ = nullptr;  // the lock file's HANDLE
#else
    int fd_ = -1;
#endif
    bool held_ = false;
};

}  // namespace lark

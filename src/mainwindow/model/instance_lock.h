#pragma once
// One interactive instance per user: a lock on a file in the user's runtime folder. The
// lock belongs to the open file, so the system releases it when the process ends, also
// when it crashes.

#include <string>

namespace lark {

class InstanceLock {
  public:
    // Tries to take the lock on `path`. A lock file that cannot be opened at all tells
    // nothing about other instances, so it does not keep this one from running.
    explicit InstanceLock(const std::string& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool anotherInstanceRuns() const { return anotherRuns_; }

  private:
#ifdef _WIN32
    void* handle_ = nullptr;  // the locked file's HANDLE
#else
    int fd_ = -1;
#endif
    bool anotherRuns_ = false;
};

// $XDG_RUNTIME_DIR/larkspire.lock, or a file of the user's own in the temporary folder
// when the runtime folder is not set.
std::string InstanceLockPath();

}  // namespace lark

#include "foundation/project_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace lark {

namespace {

constexpr auto kLookEvery = std::chrono::milliseconds(100);

std::string LockPath(const std::string& projectDir) {
    if (!projectDir.empty() && (projectDir.back() == '/' || projectDir.back() == '\\')) {
        return projectDir + ProjectLock::kFileName;
    }
    return projectDir + "/" + ProjectLock::kFileName;
}

}  // namespace

ProjectLock::ProjectLock(const std::string& projectDir) : path_(LockPath(projectDir)) {}

ProjectLock::~ProjectLock() {
    release();
}

ProjectLock::Outcome ProjectLock::tryHold() {
    if (held_) {
        return Outcome::Held;
    }
    if (fd_ < 0) {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            error_ = std::strerror(errno);
            return Outcome::Failed;
        }
    }
    // flock, not fcntl locks: it belongs to this open file, so two holders in one process
    // exclude each other as two processes do.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return Outcome::Busy;
        }
        if (errno != EINTR) {
            error_ = std::strerror(errno);
            return Outcome::Failed;
        }
    }
    held_ = true;
    return Outcome::Held;
}

ProjectLock::Outcome ProjectLock::holdWaiting(const std::function<void()>& whileWaiting) {
    Outcome outcome = tryHold();
    while (outcome == Outcome::Busy) {
        if (whileWaiting) {
            whileWaiting();
        }
        std::this_thread::sleep_for(kLookEvery);
        outcome = tryHold();
    }
    return outcome;
}

void ProjectLock::release() {
    if (fd_ >= 0) {
        ::close(fd_);  // lets go of the lock with the file
        fd_ = -1;
    }
    held_ = false;
}

}  // namespace lark

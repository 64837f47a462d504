#include "foundation/project_lock.h"

#ifdef _WIN32
#include <windows.h>

#include "foundation/windows_text.h"
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "foundation/path_separator.h"

namespace lark {

namespace {

constexpr auto kLookEvery = std::chrono::milliseconds(100);

std::string LockPath(const std::string& projectDir) {
    if (!projectDir.empty() && (projectDir.back() == '/' || projectDir.back() == '\\')) {
        return projectDir + ProjectLock::kFileName;
    }
    return projectDir + kPathSeparator + ProjectLock::kFileName;
}

}  // namespace

ProjectLock::ProjectLock(const std::string& projectDir) : path_(LockPath(projectDir)) {}

ProjectLock::~ProjectLock() {
    release();
}

#ifdef _WIN32
ProjectLock::Outcome ProjectLock::tryHold() {
    if (held_) {
        return Outcome::Held;
    }
    if (handle_ == nullptr) {
        HANDLE file = ::CreateFileW(WideFromAnsi(path_).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            error_ = "Windows error " + std::to_string(::GetLastError());
            return Outcome::Failed;
        }
        handle_ = file;
    }
    // A lock of the file's first byte through this handle: a second handle, in this
    // process or another, is refused it as flock refuses a second open file.
    OVERLAPPED first{};
    if (!::LockFileEx(static_cast<HANDLE>(handle_),
                      LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &first)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
            return Outcome::Busy;
        }
        error_ = "Windows error " + std::to_string(error);
        return Outcome::Failed;
    }
    held_ = true;
    return Outcome::Held;
}
#else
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
#endif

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

#ifdef _WIN32
void ProjectLock::release() {
    if (handle_ != nullptr) {
        ::CloseHandle(static_cast<HANDLE>(handle_));  // lets go of the lock with the file
        handle_ = nullptr;
    }
    held_ = false;
}
#else
void ProjectLock::release() {
    if (fd_ >= 0) {
        ::close(fd_);  // lets go of the lock with the file
        fd_ = -1;
    }
    held_ = false;
}
#endif

}  // namespace lark

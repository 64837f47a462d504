/*
 * Opens a lock file and tries once, without waiting, to lock it; the object then holds the file
 * open for as long as it lives. The file is left on disk, since the lock counts and not the file's
 * presence.
 */
#include "mainwindow/model/instance_lock.h"

#ifdef _WIN32
#include <windows.h>

#include "foundation/windows_text.h"
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace lark {

#ifdef _WIN32
InstanceLock::InstanceLock(const std::string& path) {
    // Sharing lets a second instance open the file as well, so that the lock decides and not the
    // opening.
    HANDLE file = ::CreateFileW(WideFromAnsi(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    handle_ = file;
    OVERLAPPED whole{};
    // Only a lock violation means another instance; other failures leave the flag false.
    anotherRuns_ =
        !::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole) &&
        ::GetLastError() == ERROR_LOCK_VIOLATION;
}

InstanceLock::~InstanceLock() {
    if (handle_ != nullptr) {
        ::CloseHandle(static_cast<HANDLE>(handle_));  // closing the file releases the lock
    }
}

std::string InstanceLockPath() {
    std::error_code error;
    const std::string temp = std::filesystem::temp_directory_path(error).string();
    return (temp.empty() ? std::string(".") : temp) + "\\larkspire.lock";
}
#else

InstanceLock::InstanceLock(const std::string& path) {
    // O_CLOEXEC keeps programs started from here from inheriting the file and holding the lock
    // after this process ends.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0) {
        anotherRuns_ = ::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    }
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing the file releases the lock
    }
}

std::string InstanceLockPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0' && std::filesystem::is_directory(runtime)) {
        return std::string(runtime) + "/larkspire.lock";
    }
    std::error_code error;
    const std::string temp = std::filesystem::temp_directory_path(error).string();
    // The user id keeps users who share one temporary folder apart.
    return (temp.empty() ? std::string("/tmp") : temp) + "/larkspire-" +
           std::to_string(::getuid()) + ".lock";
}

#endif

}  // namespace lark

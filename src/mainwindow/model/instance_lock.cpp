#include "mainwindow/model/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace lark {

InstanceLock::InstanceLock(const std::string& path) {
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
    return (temp.empty() ? std::string("/tmp") : temp) + "/larkspire-" +
           std::to_string(::getuid()) + ".lock";
}

}  // namespace lark

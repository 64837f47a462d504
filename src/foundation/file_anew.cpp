#include "foundation/file_anew.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lark {

namespace {

#ifndef _WIN32
// The file removed and created again as it was, or nullptr when it may not be.
std::FILE* CreateAgain(const std::string& path) {
    struct stat old {};
    if (::lstat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode) || old.st_nlink != 1 ||
        old.st_size == 0 || old.st_uid != ::geteuid() || old.st_gid != ::getegid() ||
        ::access(path.c_str(), W_OK) != 0 || ::unlink(path.c_str()) != 0) {
        return nullptr;
    }
    const mode_t mode = old.st_mode & 07777;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        return nullptr;
    }
    std::FILE* file = ::fchmod(fd, mode) == 0 ? ::fdopen(fd, "wb") : nullptr;  // past the umask
    if (file == nullptr) {
        ::close(fd);
    }
    return file;
}
#endif

}  // namespace

std::FILE* OpenFileAnew(const std::string& path) {
#ifndef _WIN32
    if (std::FILE* file = CreateAgain(path)) {
        return file;
    }
#endif
    return std::fopen(path.c_str(), "wb");
}

}  // namespace lark

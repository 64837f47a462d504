#include "foundation/ini_cache.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>

namespace lark {

namespace {

// The coarsest step in which file systems keep modification times.
constexpr auto kTimeStep = std::chrono::seconds(2);

// What tells two versions of a file apart: its times, its size, and its inode (the program
// replaces a file by renaming a new one over it, which gives it a new inode). The change
// time is the kernel's own and moves with every change, even one whose writer sets the
// modification time back.
struct Stamp {
    int64_t seconds = 0;
    int64_t nanoseconds = 0;
    int64_t changeSeconds = 0;
    int64_t changeNanoseconds = 0;
    int64_t size = 0;
    uint64_t inode = 0;
    bool operator==(const Stamp&) const = default;
};

struct Kept {
    Stamp stamp;
    std::chrono::system_clock::time_point readAt;
    bool writtenHere = false;  // the program wrote this content itself
    std::shared_ptr<const IniDocument> document;
};

struct Cache {
    std::mutex mutex;
    std::map<std::string, Kept> files;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

bool Stat(const std::string& path, Stamp& stamp) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return false;
    }
    stamp = {info.st_mtim.tv_sec,  info.st_mtim.tv_nsec, info.st_ctim.tv_sec,
             info.st_ctim.tv_nsec, info.st_size,         info.st_ino};
    return true;
}

bool ChangedShortlyBefore(const Stamp& stamp, std::chrono::system_clock::time_point readAt) {
    const auto modified = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(stamp.seconds) + std::chrono::nanoseconds(stamp.nanoseconds)));
    return modified + kTimeStep >= readAt;
}

}  // namespace

std::shared_ptr<const IniDocument> CachedIniDocument(const std::string& path) {
    Stamp stamp;
    const auto now = std::chrono::system_clock::now();
    const bool exists = Stat(path, stamp);
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    const auto hit = cache.files.find(path);
    if (exists && hit != cache.files.end() && hit->second.stamp == stamp &&
        (hit->second.writtenHere || !ChangedShortlyBefore(stamp, hit->second.readAt))) {
        return hit->second.document;
    }
    auto loaded = IniDocument::load(path);
    if (!loaded) {
        cache.files.erase(path);
        return nullptr;
    }
    auto document = std::make_shared<const IniDocument>(std::move(*loaded));
    if (exists) {
        cache.files[path] = Kept{stamp, now, false, document};
    }
    return document;
}

void RememberWrittenIniDocument(const std::string& path, IniDocument document) {
    Stamp stamp;
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    if (!Stat(path, stamp)) {
        cache.files.erase(path);
        return;
    }
    cache.files[path] = Kept{stamp, std::chrono::system_clock::now(), true,
                             std::make_shared<const IniDocument>(std::move(document))};
}

}  // namespace lark

#include "hosts/uno/process_threads.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>

namespace lark::uno {

std::set<pid_t> ThreadsOfProcess() {
    std::set<pid_t> threads;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", error)) {
        const std::string name = entry.path().filename().string();
        if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos) {
            threads.insert(static_cast<pid_t>(std::atol(name.c_str())));
        }
    }
    return threads;
}

std::set<pid_t> ThreadsStartedSince(const std::set<pid_t>& before) {
    const std::set<pid_t> now = ThreadsOfProcess();
    std::set<pid_t> started;
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(),
                        std::inserter(started, started.end()));
    return started;
}

std::set<pid_t> ThreadsStillRunning(const std::set<pid_t>& threads) {
    const std::set<pid_t> now = ThreadsOfProcess();
    std::set<pid_t> left;
    std::set_intersection(threads.begin(), threads.end(), now.begin(), now.end(),
                          std::inserter(left, left.end()));
    return left;
}

bool WaitForThreadsToEnd(const std::set<pid_t>& threads, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!ThreadsStillRunning(threads).empty()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace lark::uno

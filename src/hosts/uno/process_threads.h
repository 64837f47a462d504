#pragma once
// The threads of this process, by their kernel ids. The office's runtime detaches a thread
// of its own whose work ended before it was joined, so that joining it does not wait for
// the thread itself to be gone; a program that exits then may still have it, half torn
// down, when the leak checker stops every thread at exit.

#include <sys/types.h>

#include <chrono>
#include <set>

namespace lark::uno {

std::set<pid_t> ThreadsOfProcess();

// The threads there now that were not among `before`.
std::set<pid_t> ThreadsStartedSince(const std::set<pid_t>& before);

// The threads of `threads` that are still there.
std::set<pid_t> ThreadsStillRunning(const std::set<pid_t>& threads);

// Waits until none of `threads` is left, at most `limit`; false when some are left then.
bool WaitForThreadsToEnd(const std::set<pid_t>& threads, std::chrono::milliseconds limit);

}  // namespace lark::uno

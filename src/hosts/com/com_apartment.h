#pragma once
// The thread that talks to the automation servers. Automation objects of another process
// are reached through proxies that belong to the thread that initialised COM for them
// (apartment-threaded), so every call is made on that thread and blocks until it
// returns. While it lives, a message filter is registered there: a call the application
// rejects because it is busy is retried until the busy limit has passed, then refused.

#ifdef _WIN32

#include <windows.h>

#include <chrono>
#include <memory>
#include <string>

#include "foundation/result.h"
#include "hosts/com/com_error.h"

namespace lark::com {

class Apartment {
  public:
    // Initialises COM on the calling thread (apartment-threaded); fails when the thread
    // was initialised otherwise.
    static Result<std::shared_ptr<Apartment>, CallError> Enter(std::chrono::milliseconds busyLimit,
                                                               unsigned codePage);
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
    ~Apartment();

    bool onItsThread() const { return ::GetCurrentThreadId() == thread_; }
    std::chrono::milliseconds busyLimit() const { return busyLimit_; }
    unsigned codePage() const { return codePage_; }

  private:
    Apartment(std::chrono::milliseconds busyLimit, unsigned codePage);
    DWORD thread_;
    std::chrono::milliseconds busyLimit_;
    unsigned codePage_;
};

}  // namespace lark::com

#endif

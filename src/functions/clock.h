#pragma once
// The clock that the date and time functions read: the compile's own (a fixed one in
// tests) or the local time of the system.

#include <compare>

namespace lark {

// A local date and time, to the second.
struct LocalDateTime {
    int year = 1899;
    int month = 12;  // 1 to 12
    int day = 30;    // 1 to 31
    int hour = 0;    // 0 to 23
    int minute = 0;
    int second = 0;

    auto operator<=>(const LocalDateTime&) const = default;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
};

// The local time of the system.
class SystemClock : public Clock {
  public:
    LocalDateTime now() const override;
};

// The system's local time, for a compile that has no clock of its own.
const Clock& SystemLocalClock();

}  // namespace lark

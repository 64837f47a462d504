#pragma once
// The clock that the date and time functions read. Tests put a fixed clock in place with a
// ClockOverride; everything else reads the local time of the system.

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

// The clock in use: the system clock unless a ClockOverride is alive.
const Clock& CurrentClock();

// Puts another clock in place for its lifetime; the one before it comes back afterwards.
class ClockOverride {
  public:
    explicit ClockOverride(const Clock& clock);
    ~ClockOverride();
    ClockOverride(const ClockOverride&) = delete;
    ClockOverride& operator=(const ClockOverride&) = delete;

  private:
    const Clock* previous_;
};

}  // namespace lark

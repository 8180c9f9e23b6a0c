#pragma once

#include <chrono>
#include <functional>

namespace platform {

class Timer;

/// What makes timers tick. Tests put one in its place that they advance by hand.
class Clock {
public:
    virtual ~Clock() = default;

    /// Ticks the timer once in every interval from now on, in place of any earlier schedule.
    virtual void Start(Timer& timer) = 0;
    virtual void Stop(Timer& timer) = 0;
};

/// Calls Tick at an interval while it is enabled, also while a box is open. It starts disabled.
class Timer {
public:
    Timer(Clock& clock, std::chrono::milliseconds interval) : clock_(clock), interval_(interval) {}
    ~Timer() { clock_.Stop(*this); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::function<void()> Tick;

    bool Enabled() const { return enabled_; }
    std::chrono::milliseconds Interval() const { return interval_; }

    /// Either setter makes a running timer wait a whole interval from now.
    void SetEnabled(bool enabled);
    void SetInterval(std::chrono::milliseconds interval);

private:
    Clock& clock_;
    std::chrono::milliseconds interval_;
    bool enabled_ = false;
};

}  // namespace platform

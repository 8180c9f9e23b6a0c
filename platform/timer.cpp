/*
 * Passes changes of a timer's state on to its clock, where Start also serves as a restart.
 */
#include "platform/timer.h"

namespace platform {

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) {
        clock_.Start(*this);
    } else {
        clock_.Stop(*this);
    }
}

void Timer::SetInterval(std::chrono::milliseconds interval) {
    // Stored before Start, because the clock asks for Interval().
    interval_ = interval;
    if (enabled_) {
        clock_.Start(*this);
    }
}

}  // namespace platform

#pragma once

#include <memory>

#include "platform/timer.h"

namespace platform {

/// Ticks timers in real time, from the message loop.
class SystemClock final : public Clock {
public:
    SystemClock();
    ~SystemClock() override;

    void Start(Timer& timer) override;
    void Stop(Timer& timer) override;

private:
    class Ticker;
    std::unique_ptr<Ticker> ticker_;
};

}  // namespace platform

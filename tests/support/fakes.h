// What tests put in the place of time, chance and the modal boxes.
#pragma once

#include <deque>
#include <ostream>
#include <vector>

#include "platform/boxes.h"
#include "platform/random.h"
#include "platform/timer.h"

namespace platform {
void PrintTo(const Message& message, std::ostream* out);
}

namespace tests {

class ManualClock final : public platform::Clock {
public:
    void Start(platform::Timer& timer) override;
    void Stop(platform::Timer& timer) override;

    /// Runs every tick that falls due, in order. A tick may advance the clock in its turn.
    void Advance(std::chrono::milliseconds time);

    std::size_t RunningTimers() const { return running_.size(); }

private:
    struct Running {
        platform::Timer* Timer;
        std::chrono::milliseconds Due;
    };
    std::vector<Running> running_;
    std::chrono::milliseconds now_{0};
};

class ChosenDraws final : public platform::Random {
public:
    void Reseed() override { ++Reseeds; }
    double Next() override;

    std::deque<double> Draws;  ///< When they run out, every draw is 0.
    int Reseeds = 0;
};

class ScriptedBoxes final : public platform::Boxes {
public:
    void Tell(const platform::Message& message) override;
    std::string Ask(const platform::Question& question) override;

    /// The boxes shown since the last call. A question appears as its prompt and title.
    std::vector<platform::Message> Take();

    std::deque<std::string> Answers;  ///< When they run out, the player cancels.
    std::function<void()> WhileOpen = [] {};
    int Opened = 0;

private:
    std::vector<platform::Message> shown_;
};

}  // namespace tests

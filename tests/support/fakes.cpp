/*
 * Keeps a time that moves only through Advance, and serves draws and answers from queues that a
 * test fills beforehand. Timers tick inside the Advance call, on the caller's stack. Boxes never
 * wait: each is recorded, runs its callback and returns.
 */
#include "tests/support/fakes.h"

#include <algorithm>
#include <utility>

void platform::PrintTo(const Message& message, std::ostream* out) {
    *out << '[' << message.Title << "] icon " << static_cast<int>(message.Sign) << ": "
         << message.Text;
}

namespace tests {
namespace {

template <typename T>
T TakeFirst(std::deque<T>& queue) {
    if (queue.empty()) {
        return {};
    }
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

void ManualClock::Start(platform::Timer& timer) {
    // Restarting replaces the old entry, so a timer is listed once and its interval counts from
    // now.
    Stop(timer);
    running_.push_back({&timer, now_ + timer.Interval()});
}

void ManualClock::Stop(platform::Timer& timer) {
    std::erase_if(running_, [&](const Running& each) { return each.Timer == &timer; });
}

void ManualClock::Advance(std::chrono::milliseconds time) {
    const auto end = now_ + time;
    while (!running_.empty()) {
        const auto next = std::ranges::min_element(running_, {}, &Running::Due);
        if (next->Due > end) {
            break;
        }
        now_ = next->Due;
        // Moved on before the tick, because Tick may start or stop timers and so invalidate next.
        // With an interval of 50, Advance(120) from 0 ticks at 50 and 100.
        next->Due += next->Timer->Interval();
        next->Timer->Tick();
    }
    // A nested Advance may already have passed end, and time must not run back.
    now_ = std::max(now_, end);
}

double ChosenDraws::Next() {
    return TakeFirst(Draws);
}

void ScriptedBoxes::Tell(const platform::Message& message) {
    shown_.push_back(message);
    ++Opened;
    // Runs before Ask takes its answer, so the callback can still supply one.
    WhileOpen();
}

std::string ScriptedBoxes::Ask(const platform::Question& question) {
    Tell({question.Prompt, platform::Icon::None, question.Title});
    return TakeFirst(Answers);
}

std::vector<platform::Message> ScriptedBoxes::Take() {
    return std::exchange(shown_, {});
}

}  // namespace tests

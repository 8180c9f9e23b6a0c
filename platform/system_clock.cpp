/*
 * Gives each started Timer a Qt timer of its own and finds it again by Qt's id when that fires.
 */
#include "platform/system_clock.h"

#include <QHash>
#include <QObject>
#include <QTimerEvent>

namespace platform {

class SystemClock::Ticker final : public QObject {
public:
    // The pointers are not owned. A Timer's destructor calls Stop, which removes its entry.
    QHash<int, Timer*> Running;  ///< By Qt's timer id, which is never 0.

private:
    void timerEvent(QTimerEvent* event) override { Running.value(event->timerId())->Tick(); }
};

SystemClock::SystemClock() : ticker_(std::make_unique<Ticker>()) {}

SystemClock::~SystemClock() = default;

void SystemClock::Start(Timer& timer) {
    // Without this, a restarted timer would tick on both schedules.
    Stop(timer);
    ticker_->Running.insert(ticker_->startTimer(timer.Interval(), Qt::PreciseTimer), &timer);
}

void SystemClock::Stop(Timer& timer) {
    if (const int id = ticker_->Running.key(&timer, 0); id != 0) {
        ticker_->killTimer(id);
        ticker_->Running.remove(id);
    }
}

}  // namespace platform

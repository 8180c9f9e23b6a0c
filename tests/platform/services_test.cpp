/*
 * Checks the random source, the upper-casing and the timers in real time, so the timer test has to
 * run an event loop until its last tick ends it.
 */
#include <gmock/gmock.h>

#include <QEventLoop>
#include <array>

#include "platform/random.h"
#include "platform/system_clock.h"
#include "platform/text.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(Random, TheFirstDrawAfterEachReseedIsEvenlySpread) {
    std::array<int, 4> quarters{};
    for (int i = 0; i < 4000; ++i) {
        SystemRandom random;  // A new one, so that only the time tells the seeds apart.
        random.Reseed();
        // Truncation sorts a draw into its quarter: 0.74 * 4 is 2.96, which counts at index 2. A
        // draw of 1 would make at() throw.
        ++quarters.at(static_cast<std::size_t>(random.Next() * 4));
    }
    // More than seven standard deviations either way.
    EXPECT_THAT(quarters, testing::Each(testing::AllOf(testing::Gt(800), testing::Lt(1200))));
}

TEST(Text, UpperCasingIsOneCharacterForOne) {
    EXPECT_THAT(UpperCaseCharacters("aZ1 éßıſж🙂"),
                testing::ElementsAre("A", "Z", "1", " ", "É", "ß", "ı", "ſ", "Ж", "🙂"));
}

TEST(SystemClock, TicksOnlyEnabledTimersAtTheirLatestInterval) {
    SystemClock clock;
    QEventLoop loop;
    std::string ticks;
    Timer stopped(clock, 1ms);
    Timer postponed(clock, 1ms);
    Timer hastened(clock, 1h);
    stopped.Tick = postponed.Tick = [&] { ticks += '!'; };
    hastened.Tick = [&] {
        ticks += '.';
        if (ticks.size() >= 3) {
            hastened.SetEnabled(false);
            loop.quit();
        }
    };
    for (Timer* timer : {&stopped, &postponed, &hastened}) {
        timer->SetEnabled(true);
    }
    // A new interval must replace the old one on a running timer and must not restart a stopped
    // one. Either mistake would put a '!' among the ticks.
    stopped.SetEnabled(false);
    stopped.SetInterval(1ms);
    postponed.SetInterval(1h);
    hastened.SetInterval(2ms);

    loop.exec();
    EXPECT_EQ(ticks, "...");
}

}  // namespace
}  // namespace platform

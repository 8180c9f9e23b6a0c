#include "game/spinner.h"

#include "game/tables.h"

namespace game {
namespace {

// All in milliseconds.
constexpr int FirstInterval = 1;
constexpr int StoppingInterval = 300;
constexpr int SmallestStep = 5;
constexpr int LargestStep = 29;

}  // namespace

void StartSpin(Quorl& quorl, Draw step) {
    quorl.SpinFrame = 1;
    quorl.SpinInterval = FirstInterval;
    quorl.SpinStep = Pick(SmallestStep, LargestStep, step);
    quorl.HasSpun = true;
}

bool TickSpin(Quorl& quorl) {
    const bool goesOn = quorl.SpinInterval < StoppingInterval;
    if (goesOn) {
        quorl.SpinInterval += quorl.SpinStep;
    }
    // Wrapping takes a tick of its own, through which the last frame stays on show.
    quorl.SpinFrame = quorl.SpinFrame > WedgeCount ? 1 : quorl.SpinFrame + 1;
    return goesOn;
}

int FrameOnShow(const Quorl& quorl) {
    return quorl.SpinFrame > 1 ? quorl.SpinFrame - 1 : WedgeCount;
}

}  // namespace game

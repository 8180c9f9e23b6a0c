// The spinner. Each tick comes later than the last by one step, and that step alone decides
// where the spin ends, however punctual the ticks are.
#pragma once

#include "game/draw.h"
#include "game/quorl.h"

namespace game {

/// Starts a spin and draws its step. The first tick is due after SpinInterval.
void StartSpin(Quorl& quorl, Draw step);

/// Turns the spinner by one tick. True if another is due, after SpinInterval.
bool TickSpin(Quorl& quorl);

/// The frame that the last tick left on show, which is the number of the wedge under the pointer.
int FrameOnShow(const Quorl& quorl);

}  // namespace game

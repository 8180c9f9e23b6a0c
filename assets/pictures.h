// Every picture of the game, each drawn by code at its size in logical pixels.
#pragma once

#include <span>

#include "platform/picture.h"

namespace assets {

using platform::Picture;

// spinner.cpp
/// The spinner with wedge number `frame` at 3 o'clock. The values must outlive the picture.
Picture SpinnerFrame(std::span<const int> wedgeValues, int frame);
Picture Arrow();
Picture ProgramIcon();

// keys.cpp
Picture SpinButton();
Picture SolveButton();
Picture SelectLetterButton();

// bars.cpp
Picture StartNewGameButton();
Picture SolvePuzzleButton();
Picture ExitButton();
Picture MessageBar();
Picture EntryBar();

// desks.cpp
/// The stand of player 1, 2 or 3.
Picture Desk(int player);

// hand.cpp
platform::Pointer Hand();

}  // namespace assets

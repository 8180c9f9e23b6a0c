// Uncovering and guessing the puzzle that lies on the board.
#pragma once

#include <string_view>

#include "game/quorl.h"

namespace game {

/// Reveals every occurrence of a character, matched exactly, and returns how many there are.
int Reveal(Quorl& quorl, char character);

/// Reveals every occurrence of these letters, whatever the case of either, as capitals.
void RevealAsCapitals(Quorl& quorl, std::string_view letters);

/// Reveals the whole puzzle as it is written.
void RevealAll(Quorl& quorl);

/// Whether a guess is the puzzle. Case does not count; blanks do. With no game, no guess is right.
bool IsSolution(const Quorl& quorl, std::string_view guess);

}  // namespace game

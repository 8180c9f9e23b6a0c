// Scoring a letter and passing the turn.
#pragma once

#include "game/quorl.h"

namespace game {

/// Spends the spin on a letter and returns how often it occurs. Each occurrence is revealed and
/// earns the wedge under the pointer; a miss passes the turn.
int PlayLetter(Quorl& quorl, char letter);

}  // namespace game

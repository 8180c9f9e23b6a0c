// Setting up a new game.
#pragma once

#include "game/draw.h"
#include "game/quorl.h"

namespace game {

/// Puts player 1 to move before an empty board, with nothing spun and nothing scored.
void ResetGame(Quorl& quorl, int numPlayers, int skillLevel);

/// Draws a category, then one of its puzzles for the skill level, and lays it on the board.
void DrawPuzzle(Quorl& quorl, Draw category, Draw puzzle);

}  // namespace game

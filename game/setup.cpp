/*
 * Prepares a game in two steps: ResetGame must run before DrawPuzzle, which needs its SkillLevel.
 */
#include "game/setup.h"

#include "game/layout.h"
#include "game/tables.h"

namespace game {

void ResetGame(Quorl& quorl, int numPlayers, int skillLevel) {
    quorl.NumPlayers = numPlayers;
    quorl.SkillLevel = skillLevel;
    quorl.CurPlayer = 1;
    quorl.PlayerScore = {};
    quorl.HasSpun = false;
    quorl.BonusRound = false;
    ClearBoard(quorl);
}

void DrawPuzzle(Quorl& quorl, Draw category, Draw puzzle) {
    quorl.Category = Pick(1, CategoryCount, category);
    // Each level owns a block of three: level 2 with a draw of 0.5 gives 3 + 2 = 5.
    quorl.PuzzleIndex = (quorl.SkillLevel - 1) * PuzzlesPerLevel + Pick(1, PuzzlesPerLevel, puzzle);
    LoadPuzzle(quorl, Categories[quorl.Category].List);
}

}  // namespace game

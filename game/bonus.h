// The bonus round: who plays it, its puzzle and its countdown.
#pragma once

#include <string>

#include "game/draw.h"
#include "game/quorl.h"

namespace game {

inline constexpr int BonusLetterCount = 6;  ///< How many letters the bonus player may add.
inline constexpr int CountdownSeconds = 10;

/// What the opening of the bonus round announces.
struct BonusOpening {
    std::string Solver;
    Dollars BestScore = 0;
};

/// Ends the main round: pays the current player the solve bonus, clears the board and ranks
/// PlayerName by score, the best last. Of equal scores the higher player number ranks higher.
BonusOpening OpenBonusRound(Quorl& quorl);

/// Who plays the bonus round, once it is open.
const std::string& BonusPlayer(const Quorl& quorl);

/// Draws the bonus puzzle and lays it on the board with the default letters revealed.
void DrawBonusPuzzle(Quorl& quorl, Draw puzzle);

/// Winds the countdown up so that its first tick brings it to CountdownSeconds.
void StartCountdown(Quorl& quorl);

/// Counts one second off. True while there is time left.
bool TickCountdown(Quorl& quorl);

}  // namespace game

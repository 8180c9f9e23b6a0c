/*
 * Carries the bonus round on the shared Quorl, from ranking to countdown. OpenBonusRound comes
 * first: it moves the best player's name to NumPlayers, where BonusPlayer reads it. Scores stay
 * put, so names and scores no longer share an index afterwards.
 */
#include "game/bonus.h"

#include <algorithm>
#include <vector>

#include "game/layout.h"
#include "game/puzzle.h"
#include "game/tables.h"

namespace game {
namespace {

constexpr Dollars SolveBonus = 1000;
constexpr std::string_view DefaultLetters = "RSTLNE";

/// Sorts the names by rising score, and returns the best score.
Dollars RankPlayers(Quorl& quorl) {
    std::vector<std::pair<Dollars, int>> ranking;
    for (int player = 1; player <= quorl.NumPlayers; ++player) {
        ranking.emplace_back(quorl.PlayerScore[player], player);
    }
    std::ranges::sort(ranking);

    // A copy, because the loop overwrites names it has yet to read.
    const auto nameOnStand = quorl.PlayerName;
    int rank = 0;
    for (const auto& [score, player] : ranking) {
        quorl.PlayerName[++rank] = nameOnStand[player];
    }
    return ranking.back().first;
}

}  // namespace

BonusOpening OpenBonusRound(Quorl& quorl) {
    quorl.BonusRound = true;
    quorl.PlayerScore[quorl.CurPlayer] += SolveBonus;
    ClearBoard(quorl);

    // Taken before the ranking, which may put another name at CurPlayer.
    BonusOpening opening{.Solver = quorl.PlayerName[quorl.CurPlayer]};
    opening.BestScore = RankPlayers(quorl);
    return opening;
}

const std::string& BonusPlayer(const Quorl& quorl) {
    return quorl.PlayerName[quorl.NumPlayers];
}

void DrawBonusPuzzle(Quorl& quorl, Draw puzzle) {
    quorl.PuzzleIndex = Pick(1, BonusCount, puzzle);
    LoadPuzzle(quorl, BonusList.Items);
    RevealAsCapitals(quorl, DefaultLetters);
}

void StartCountdown(Quorl& quorl) {
    quorl.Countdown = CountdownSeconds + 1;
}

bool TickCountdown(Quorl& quorl) {
    // From 11, the first tick leaves 10 and the eleventh leaves 0 and returns false.
    return --quorl.Countdown > 0;
}

}  // namespace game

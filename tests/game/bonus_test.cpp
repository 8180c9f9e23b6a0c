/*
 * Checks how the bonus round opens and how its puzzle is revealed. OpenBonusRound first adds 1000
 * to the solver's score and then orders the names by score, best last, while the scores stay in
 * their places. Letters of the bonus puzzle show as capitals until RevealAll shows them as
 * written.
 */
#include "game/bonus.h"

#include <gtest/gtest.h>

#include "game/puzzle.h"
#include "game/tables.h"
#include "tests/game/boards.h"

namespace game {
namespace {

TEST(Bonus, PaysTheSolverThenRanksTheNames) {
    const struct {
        int Players, Solver;
        Numbered<Dollars, 3> Scores;
        std::string Ranked;
        Dollars Best;
    } cases[]{
        {3, 1, {{800, 2300, 1500}}, "CAB", 2300},   // The solver is not the best.
        {3, 1, {{1400, 2300, 1500}}, "CBA", 2400},  // The solve bonus decides.
        {3, 1, {{500, 1500, 200}}, "CAB", 1500},    // A tie goes to the higher number.
        {3, 2, {{1000, 0, 1000}}, "ABC", 1000},
        {2, 1, {{0, 0, 0}}, "BAC", 1000},  // The empty stand is not ranked.
        {1, 1, {{300, 0, 0}}, "ABC", 1300},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Best);
        Quorl quorl = GameWith("PIZZA", each.Players);
        const Numbered<std::string, 3> names{{"A", "B", "C"}};
        quorl.PlayerName = names;
        quorl.PlayerScore = each.Scores;
        quorl.CurPlayer = each.Solver;

        const BonusOpening opening = OpenBonusRound(quorl);

        EXPECT_EQ(opening.Solver, names[each.Solver]);
        EXPECT_EQ(opening.BestScore, each.Best);
        EXPECT_EQ(quorl.PlayerName[1] + quorl.PlayerName[2] + quorl.PlayerName[3], each.Ranked);
        // The best name ends on the stand of the last player in the game. With two players at 0
        // and solver 1, the scores become 1000 and 0, so the names read B, A and BonusPlayer
        // returns A from stand 2.
        EXPECT_EQ(BonusPlayer(quorl), quorl.PlayerName[each.Players]);
        auto paid = each.Scores;
        paid[each.Solver] += 1000;
        EXPECT_EQ(quorl.PlayerScore, paid);
    }
}

TEST(Bonus, RevealsDefaultAndChosenLettersAsCapitals) {
    const struct {
        Draw Puzzle;
        std::string_view Caption, Opening, Chosen, After, Won;
    } cases[]{
        {0.24, "Career", "|S__L_T_RE||", "", "|S__L_T_RE||", "|Sculpture||"},
        {0.25, "Thing", "|_LEN_ER||", "e1 zDé", "|_LENDER||", "|Blender||"},
        {0.5, "Person", "|R____||", "b", "|R_BB_||", "|Rabbi||"},
        {0.99, "Place", "|__T_R___||", "qqxBom", "|B_T_ROOM||", "|Bathroom||"},
    };
    for (const auto& each : cases) {
        // Starts from a longer puzzle, so that cells it left behind would show on the bonus board.
        Quorl quorl = GameWith("YELLOWSTONE NATIONAL PARK");
        DrawBonusPuzzle(quorl, each.Puzzle);
        EXPECT_EQ(BonusCaption[quorl.PuzzleIndex], each.Caption);
        EXPECT_EQ(BoardText(quorl), each.Opening);
        // Of "e1 zDé" only the D changes Blender: E shows already, Z is not in the word, and the
        // other characters reveal nothing.
        RevealAsCapitals(quorl, each.Chosen);
        EXPECT_EQ(BoardText(quorl), each.After);
        RevealAll(quorl);
        EXPECT_EQ(BoardText(quorl), each.Won);
    }
}

}  // namespace
}  // namespace game

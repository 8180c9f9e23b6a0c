/*
 * Checks the main round from the draw of a puzzle to the guess. Random numbers are passed in as
 * values from 0 up to but not including 1, which makes each draw and spin repeatable. A spin is
 * started and then ticked by hand until it ends; PlayLetter scores the wedge on show for each
 * occurrence of a letter, or passes the turn on a miss.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/puzzle.h"
#include "game/spinner.h"
#include "game/tables.h"
#include "game/turn.h"
#include "tests/game/boards.h"

namespace game {
namespace {

TEST(SetUp, DrawsACategoryAndAPuzzleOfTheSkillLevel) {
    // The largest double below 1, which must still choose the last entry and not one past it.
    const Draw highest = std::nextafter(1.0, 0.0);
    const struct {
        int Skill;
        // A draw is scaled by the number of choices: category 0.249 * 4 = 0.996 is still the
        // first, 0.25 * 4 = 1 the second. Puzzle 0.667 * 3 = 2.001 is the third of its level.
        Draw Category, Puzzle;
        std::string_view Caption, Text;
    } cases[]{
        {1, 0, 0, "Phrase", "TO BE OR NOT TO BE IS THE QUESTION"},
        {1, 0.249, highest, "Phrase", "HIT THE ROAD JACK"},
        {2, 0.25, 0.333, "People", "CALVIN KLEIN"},
        {2, 0.5, 0.667, "Place", "THE ALAMO"},
        {3, 0.75, 0.334, "Food", "ESCARGOT"},
        {3, highest, highest, "Food", "OYSTERS"},
    };
    for (const auto& each : cases) {
        Quorl quorl;
        ResetGame(quorl, 1, each.Skill);
        DrawPuzzle(quorl, each.Category, each.Puzzle);
        EXPECT_EQ(quorl.PuzzleText, each.Text);
        EXPECT_EQ(Categories[quorl.Category].Caption, each.Caption);
    }
}

TEST(Spinner, EachStepEndsOnItsWedgeAndThatWedgeIsScored) {
    const struct {
        int Step, Ticks, Milliseconds, Frame, Value;
    } cases[]{
        {5, 61, 9211, 1, 300},    {6, 51, 7701, 6, 700},    {7, 44, 6666, 14, 800},
        {8, 39, 5967, 9, 400},    {9, 35, 5390, 5, 300},    {10, 31, 4681, 1, 300},
        {11, 29, 4495, 14, 800},  {12, 26, 3926, 11, 500},  {13, 24, 3612, 9, 400},
        {14, 23, 3565, 8, 1500},  {15, 21, 3171, 6, 700},   {16, 20, 3060, 5, 300},
        {17, 19, 2926, 4, 2500},  {18, 18, 2772, 3, 500},   {19, 17, 2601, 2, 900},
        {20, 16, 2416, 1, 300},   {21, 16, 2536, 1, 300},   {22, 15, 2325, 14, 800},
        {23, 14, 2107, 14, 800},  {24, 14, 2198, 14, 800},  {25, 13, 1963, 13, 2500},
        {26, 13, 2041, 13, 2500}, {27, 13, 2119, 13, 2500}, {28, 12, 1860, 12, 200},
        {29, 12, 1926, 12, 200},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Step);
        Quorl quorl = GameWith("PIZZA");
        // The middle of the step's share of the 25 equal parts: step 5 gives 0.02 and step 29
        // gives 0.98.
        StartSpin(quorl, (each.Step - 5 + 0.5) / 25);
        int ticks = 0;
        int milliseconds = 0;
        for (bool goesOn = true; goesOn; ++ticks) {
            // Read before the tick, which may set a new interval for the next one.
            milliseconds += quorl.SpinInterval;
            goesOn = TickSpin(quorl);
            // The cycle has 15 ticks for 14 frames: ticks 13 and 14 both show frame 14, and tick
            // 15 shows frame 1 again.
            EXPECT_EQ(FrameOnShow(quorl), std::min(ticks % 15 + 1, 14));
        }
        EXPECT_EQ(ticks, each.Ticks);
        EXPECT_EQ(milliseconds, each.Milliseconds);
        EXPECT_EQ(FrameOnShow(quorl), each.Frame);
        // P occurs once in PIZZA, so the score is exactly the wedge's value.
        PlayLetter(quorl, 'P');
        EXPECT_EQ(quorl.PlayerScore[1], each.Value);
    }
}

TEST(Turn, EveryWedgeHasItsValue) {  // A letter taken during a spin can score any of them.
    Quorl quorl = GameWith("PIZZA");
    StartSpin(quorl, 0);
    for (const int value :
         {300, 900, 500, 2500, 300, 700, 1000, 1500, 400, 900, 500, 200, 2500, 800}) {
        TickSpin(quorl);
        // Cleared before each play, since P goes on scoring although it is already revealed.
        quorl.PlayerScore[1] = 0;
        PlayLetter(quorl, 'P');
        EXPECT_EQ(quorl.PlayerScore[1], value);
    }
}

TEST(Turn, AHitScoresEachOccurrenceAndKeepsTheTurn) {
    Quorl quorl = GameWith("RASPBERRY CHEESECAKE", 2);
    quorl.PlayerScore[1] = 2'147'483'000;
    // SpinFrame is one ahead of the frame on show: 5 means that frame 4 is seen, which pays 2500.
    quorl.SpinFrame = 5;  // $2500 on show.
    quorl.HasSpun = true;
    EXPECT_EQ(PlayLetter(quorl, 'E'), 5);
    EXPECT_EQ(BoardText(quorl), "|_____E___|__EE_E___E|");
    // Five times 2500 adds 12,500, which takes the score past 2,147,483,647, the largest 32-bit
    // signed integer.
    EXPECT_EQ(quorl.PlayerScore[1], 2'147'495'500);
    EXPECT_EQ(quorl.CurPlayer, 1);
    EXPECT_FALSE(quorl.HasSpun);
}

TEST(Turn, AMissPassesTheTurnRoundThePlayers) {
    for (const auto& [players, turns] : {std::pair{1, "1111"}, {2, "2121"}, {3, "2312"}}) {
        Quorl quorl = GameWith("Pizza", players);
        std::string seen;
        for (const char letter : {'Q', 'X', 'Z', 'A'}) {  // A letter is matched exactly.
            EXPECT_EQ(PlayLetter(quorl, letter), 0);
            seen += std::to_string(quorl.CurPlayer);
        }
        EXPECT_EQ(seen, turns);
        // A new game's scores: a miss neither pays nor costs anything.
        EXPECT_EQ(quorl.PlayerScore, Quorl().PlayerScore);
    }
}

TEST(Guess, CaseDoesNotCountButEveryBlankDoes) {
    const Quorl quorl = GameWith("HIT THE ROAD JACK");
    for (const char* right : {"HIT THE ROAD JACK", "hit the road jack", "Hit The Road Jack"}) {
        EXPECT_TRUE(IsSolution(quorl, right)) << right;
    }
    for (const char* wrong : {"", "HIT THE ROAD", "HITTHEROADJACK", "HIT THE ROAD  JACK",
                              " HIT THE ROAD JACK", "HIT THE ROAD JACK ", "hıt the road jack"}) {
        EXPECT_FALSE(IsSolution(quorl, wrong)) << wrong;
    }
    // Full Unicode case folding would turn ß into "ss" and accept this.
    EXPECT_FALSE(IsSolution(GameWith("CLEAR AS GLASS"), "clear as glaß"));
}

}  // namespace
}  // namespace game

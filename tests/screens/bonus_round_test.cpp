/*
 * Plays the bonus round through clicks and typed keys, from the solved main puzzle to a win or a
 * time-out. Solving leads to a second puzzle with some letters uncovered; the player types up to
 * six more, and the letter button reveals them and starts the count. An answer may come before or
 * during that count. Time moves when a test advances the manual clock, also from boxes.WhileOpen,
 * which lets timers run on behind an open message box.
 */
#include "tests/screens/playing.h"

namespace tests {
namespace {

using BonusRound = Playing;

TEST_F(BonusRound, TheSolverIsPaidAndTheBestPlayerWins) {
    // The first player misses with Z, the second earns 2500 with K and then misses with X. So the
    // first player solves with a score of 0, and the bonus of 1000 still leaves the second ahead
    // to play the bonus round.
    StartGame({"<b>Ann</b> & %1", "Жора 🙂"});
    Spin(For300);
    Pick('Z');
    Spin(For2500);
    Pick('K');
    Spin(For300);
    Pick('X');

    // The first box still stands over the solved puzzle and the unpaid score. By the second the
    // board is empty and the 1000 is paid.
    std::vector<std::string> behindTheBoxes;
    boxes.WhileOpen = [&] { behindTheBoxes.push_back(Board() + " " + Scores()); };
    random.Draws = {0.25};
    Click(play.imgSolve);
    Type(play, "Hit The Road Jack");
    Click(play.LetterGrid);  // The bonus round has to fetch the keyboard back.
    Click(play.imgSolve1);
    EXPECT_EQ(
        boxes.Take(),
        (Messages{
            {"<b>Ann</b> & %1, you have solved the puzzle correctly", Icon::Information},
            {"<b>Ann</b> & %1 , you earned an added bonus of $1,000", Icon::Exclamation,
             "Solve Bonus"},
            {"Жора 🙂 , you have a total of 2500 and will advance to the bonus round",
             Icon::Exclamation, "Bonus Round"},
            {"Жора 🙂 , the default letters will appear in puzzle, you will are able to "
             "enter "
             "in "
             "6 "
             "additional letters to add to the puzzle.  When finished entering character press the "
             "\"Select Letter\" button to start timer.  You will have 10 seconds to solve the "
             "puzzle."}}));
    EXPECT_THAT(behindTheBoxes, testing::ElementsAre("HITTHEROADJACK *0 2500", " *1000 2500",
                                                     " *1000 2500", " *1000 2500"));
    EXPECT_EQ(random.Reseeds, 4) << "the set-up and three spins, not the bonus draw";
    EXPECT_EQ(Board(), "_LEN_ER");
    EXPECT_EQ(TextOf(play.lblCate), "Thing");
    EXPECT_FALSE(Shown(play.picQuorl) || Shown(play.imgArrow));
    EXPECT_FALSE(Usable(play.imgSpin) || Usable(play.imgSolve));
    EXPECT_TRUE(Shown(play.lblTime) && Shown(play.lblCnt));

    // A chosen character takes two places, itself and a space, and an unfilled one takes a single
    // space. The six here are B, ß, 🙂, a space, É and 1. The d comes seventh and is dropped, which
    // is why D stays hidden on the board below.
    Type(play, "bß");
    EXPECT_EQ(TextOf(play.lblCLett), "B ß     ");
    Type(play, "🙂 é1d");
    EXPECT_EQ(TextOf(play.lblCLett), "B ß 🙂   É 1 ");
    Click(play.LetterGrid);
    Click(play.imgLetter);
    EXPECT_EQ(Board(), "BLEN_ER");
    EXPECT_EQ(TextOf(play.txtSolve), "");

    // A wrong answer in this round opens no box and leaves the text in place, and its keys no
    // longer count as chosen letters.
    Answer("blunder");
    EXPECT_EQ(boxes.Take(), Messages{});
    EXPECT_EQ(TextOf(play.txtSolve), "blunder");
    EXPECT_EQ(TextOf(play.lblCLett), "B ß 🙂   É 1 ");

    // This is one millisecond short of the eleventh tick. The minute that passes behind the
    // winning box would bring the time-out if the right answer did not stop the count first.
    clock.Advance(10'999ms);
    boxes.WhileOpen = [&] {
        clock.Advance(1min);
        EXPECT_EQ(Board(), "Blender");
    };
    Answer("BLENDER");
    EXPECT_EQ(boxes.Take(),
              (Messages{{"Жора 🙂, you have solved the puzzle correctly.  Select New "
                         "Game button to start a new game.  Thank you for playing.",
                         Icon::Information}}));
    EXPECT_TRUE(Shown(start) && !Shown(play));
    EXPECT_EQ(start.cmbPlayers.ListIndex(), 0);
}

TEST_F(BonusRound, TheCountRunsOutOnTheEleventhTickAndStaysAtZero) {
    StartGame({""});
    ReachBonusRound();
    clock.Advance(1min);  // Choosing the letters is not timed.
    Click(play.imgLetter);
    boxes.WhileOpen = [&] { clock.Advance(1min); };
    std::string counts = TextOf(play.lblCnt);
    // Tick n leaves 11 - n on show: the first leaves 10 and the eleventh leaves 0. Taking the
    // boxes before the clock moves proves that no message came early, and the minute behind the
    // final box proves that the count goes no lower.
    for (int second = 1; second <= 11; ++second) {
        EXPECT_EQ(boxes.Take(), Messages{});
        clock.Advance(1s);
        counts.append(" ").append(TextOf(play.lblCnt));
    }
    EXPECT_EQ(counts, "10 10 9 8 7 6 5 4 3 2 1 0");
    EXPECT_EQ(boxes.Take(),
              (Messages{{", your time has expired.  You were unable to solve the puzzle. Select "
                         "New Game button to start a new game.  Thank you for playing."}}));
    EXPECT_EQ(Board(), "_LEN_ER");
    EXPECT_FALSE(Shown(play.imgSpin) || Shown(play.imgLetter) || Shown(play.imgSolve) ||
                 Shown(play.imgSolve1));

    StartGame({"Ann"});
    ReachBonusRound();
    EXPECT_EQ(TextOf(play.lblCnt), "10");
}

// The end of a spin makes the letter button usable in the main round. Here it must not, or the
// typed B and D would appear on the board.
TEST_F(BonusRound, ASpinThatStopsDuringTheCountdownGivesNoSecondSetOfLetters) {
    StartGame({"Ann"});
    StartSpin(Longest);
    ReachBonusRound();
    Click(play.imgLetter);
    clock.Advance(10s);
    Type(play, "bd");
    Click(play.imgLetter);
    EXPECT_EQ(Board(), "_LEN_ER");
    clock.Advance(1s);
    EXPECT_EQ(TextOf(play.lblCnt), "0");
}

TEST_F(BonusRound, AShortAnswerWinsBeforeTheCountdownStarts) {
    StartGame({"Ann"});
    ReachBonusRound(0.5);
    // No letters are chosen first, so the answer has to be accepted while the count is still
    // waiting to start.
    Answer("rabbi");
    EXPECT_EQ(Board(), "Rabbi");
    EXPECT_FALSE(Shown(play));
}

TEST_F(BonusRound, TheTimeOutStillComesOverTheStartScreen) {
    StartGame({"Ann"});
    ReachBonusRound();
    Click(play.imgLetter);
    // Leaving for the start screen does not stop the count, so its single message is still due
    // after eleven seconds.
    Click(play.imgNew);
    clock.Advance(11s);
    EXPECT_EQ(boxes.Take().size(), 1U);
    EXPECT_TRUE(Shown(start) && !Shown(play));
}

}  // namespace
}  // namespace tests

/*
 * Plays the main round through the real buttons: spin, pick a letter, score or pass the turn, and
 * guess the phrase. A spin is paid for by the next accepted letter, so the tests follow it through
 * refused letters, wrong guesses and overlapping spins. Buttons are checked both for what they do
 * and for whether they are drawn pressed or at rest. Spins and messages end by the manual clock,
 * which lets the tests look one millisecond before a change and again at it.
 */
#include "tests/screens/playing.h"

namespace tests {
namespace {

using MainRound = Playing;

const Message WrongGuess{"Sorry, incorrect phrase", Icon::Exclamation, "Solve Puzzle"};

TEST_F(MainRound, ThreePlayersSpinPickScoreAndPassTheTurn) {
    StartGame({"Ann", "Bob", "Cy"});
    // A hit pays the wedge for each place the letter fills: two T's at 900 make 1800, and two A's
    // at 2500 make 5000. A hit keeps the turn and a miss passes it on, from the third player back
    // to the first. The board leaves out the spaces of the phrase.
    const struct {
        int Step;
        char Letter;
        std::string Report, Board, Scores;
    } turns[]{
        {For900, 'T', R"(There are 2 "T"'s)", "__TT__________", "*1800 0 0"},
        {For300, 'J', R"(There is 1 "J")", "__TT______J___", "*2100 0 0"},
        {For900, 'Z', R"(There are no "Z"'s)", "__TT______J___", "2100 *0 0"},
        {For2500, 'A', R"(There are 2 "A"'s)", "__TT____A_JA__", "2100 *5000 0"},
        {For300, 'B', R"(There are no "B"'s)", "__TT____A_JA__", "2100 5000 *0"},
        {For300, 'X', R"(There are no "X"'s)", "__TT____A_JA__", "*2100 5000 0"},
    };
    for (const auto& turn : turns) {
        Spin(turn.Step);
        Pick(turn.Letter);
        EXPECT_EQ(TextOf(play.txtMsg), turn.Report);
        EXPECT_EQ(Board(), turn.Board);
        EXPECT_EQ(Scores(), turn.Scores);
        // The chosen letter leaves a gap on the strip, where it was showing.
        EXPECT_EQ(play.LetterGrid.Text(), "");
        // The report stays up for 1600 ms, seen here from both sides of its last millisecond.
        clock.Advance(1599ms);
        EXPECT_TRUE(Shown(play.txtMsg));
        clock.Advance(1ms);
        EXPECT_FALSE(Shown(play.txtMsg));
    }
    // The first player has the turn by now, so these are the colours of two players who are
    // waiting.
    EXPECT_EQ(BackColorOf(play.lblScore[2]), Qt::yellow);
    EXPECT_EQ(BackColorOf(play.lblScore[3]), QColor(69, 43, 255));
    EXPECT_EQ(boxes.Take(), Messages{});
    // One reseed belongs to the set-up and six to the spins.
    EXPECT_EQ(random.Reseeds, 7);
    EXPECT_EQ(clock.RunningTimers(), 1U) << "only the title's";
}

TEST_F(MainRound, ASpinHoldsItsButtonDownAndIgnoresFurtherPresses) {
    StartGame({"Ann"});
    StartSpin(For2500);  // It lasts 2926 ms.
    EXPECT_EQ(Offset(play.imgSpin), Pressed);
    Click(play.imgLetter);
    // The spin goes on behind the boxes. Two of them use up 2000 ms of the 2926, so 925 more stop
    // just short of the end and 1 more reaches it. The earlier click on the letter button adds no
    // box, while a right click on the spin button does.
    boxes.WhileOpen = [&] { clock.Advance(1000ms); };
    Click(play.imgSpin);
    Click(play.imgSpin, Qt::RightButton);
    EXPECT_EQ(boxes.Take(), Messages(2, {"Must select letter to continue..."}));

    clock.Advance(925ms);
    EXPECT_EQ(Frame(), 3);
    EXPECT_FALSE(Usable(play.imgLetter));
    clock.Advance(1ms);
    EXPECT_EQ(Frame(), 4);
    EXPECT_TRUE(Usable(play.imgLetter));
    EXPECT_EQ(Offset(play.imgSpin), AtRest);
}

TEST_F(MainRound, ALetterIsRefusedWithoutASpinOrASecondTime) {
    StartGame({"Ann", "Bob"});
    // Without a spin the button is still at rest when its error box opens. With one, as further
    // down, it is already pressed.
    boxes.WhileOpen = [&] { EXPECT_EQ(Offset(play.imgLetter), AtRest); };
    Pick('H');
    EXPECT_EQ(
        boxes.Take(),
        (Messages{{"Error: You must spin before choosing a letter", Icon::Critical, "Error:"}}));
    Spin(For300);
    Pick('H');
    Spin(For900);
    boxes.WhileOpen = [&] { EXPECT_EQ(Offset(play.imgLetter), Pressed); };
    Pick('H');
    EXPECT_EQ(boxes.Take(),
              (Messages{{"Error: Letter has already been chosen.  Please choose different letter.",
                         Icon::Critical, "Error:"}}));
    EXPECT_EQ(Offset(play.imgLetter), AtRest);
    Pick('K');
    // H fills two places at 300, which makes 600, and K adds 900. The refused second H costs
    // neither the turn nor the spin.
    EXPECT_EQ(Scores(), "*1500 0") << "the spin still counts";
}

TEST_F(MainRound, OnlyTheLeftButtonMovesAndWorksTheButtons) {
    StartGame({"Ann"});
    const QImage before = Look(play);
    for (const platform::Image* button :
         {&play.imgSpin, &play.imgSolve, &play.imgLetter, &play.imgNew, &play.imgExit}) {
        Press(play, Middle(*button), Qt::RightButton);
        EXPECT_EQ(Look(play), before);
        Release(play, Middle(*button), Qt::RightButton);
    }
    EXPECT_EQ(boxes.Take(), Messages{});

    // The letter button needs a spin to go down at all; without one it would answer with an error
    // box.
    Spin(For300);
    for (const platform::Image* button : {&play.imgLetter, &play.imgSolve}) {
        Press(play, Middle(*button));
        EXPECT_EQ(Offset(*button), Pressed);
        // Letting go away from the button brings it back up without doing its work, so no answer
        // field opens.
        Release(play, {5, 5});
        EXPECT_EQ(Offset(*button), AtRest);
    }
    EXPECT_FALSE(Shown(play.txtSolve));
}

TEST_F(MainRound, AWrongGuessKeepsTheTurnAndTheSpin) {
    StartGame({"Ann", "Bob"});
    Spin(For900);
    Click(play.imgSolve);
    EXPECT_EQ(TextOf(play.txtSolve), "Enter Text Here");
    EXPECT_FALSE(Usable(play.imgSpin) || Usable(play.imgSolve) || Usable(play.imgLetter));
    // The trailing space is enough to make the phrase wrong. Return must not submit it, since only
    // the click below may open the box.
    Type(play, "hit the road jack ");
    PressKey(play, Qt::Key_Return);
    EXPECT_EQ(boxes.Take(), Messages{});

    boxes.WhileOpen = [&] { EXPECT_EQ(TextOf(play.txtSolve), "hit the road jack "); };
    Click(play.imgSolve1);
    EXPECT_EQ(boxes.Take(), Messages{WrongGuess});
    EXPECT_FALSE(Shown(play.txtSolve) || Shown(play.imgSolve1));
    EXPECT_TRUE(HasFocus(play.LetterGrid));
    // The typed guess must not end up among the letters chosen for the bonus round.
    EXPECT_EQ(TextOf(play.lblCLett), "");
    Pick('K');
    EXPECT_EQ(Scores(), "*900 0");
}

TEST_F(MainRound, ASecondSpinDuringTheFirstDoesNotShiftTheButton) {
    StartGame({"Ann"});
    StartSpin(Longest);
    clock.Advance(10ms);
    // Closing the answer field makes the letter button usable again although the wheel still
    // turns. A letter can therefore be taken in mid-spin and is paid by the frame then showing.
    Guess("no");
    Pick('K');
    EXPECT_EQ(Frame(), 2);
    EXPECT_EQ(Scores(), "*900") << "the wedge on show at that moment";

    // The button is already down from the first spin. Moving it again would give a double offset
    // now, or leave it out of place once the spin has ended.
    StartSpin(For300);
    EXPECT_EQ(Offset(play.imgSpin), Pressed);
    clock.Advance(1min);
    EXPECT_EQ(Offset(play.imgSpin), AtRest);
}

TEST_F(MainRound, BeforeTheFirstGameEveryLetterMissesAndEveryGuessIsWrong) {
    Spin(For900);
    Pick('E');
    EXPECT_EQ(TextOf(play.txtMsg), R"(There are no "E"'s)");
    EXPECT_EQ(play.LetterGrid.Text(), "");
    EXPECT_EQ(Scores(), "0 0 0");
    EXPECT_EQ(BackColorOf(play.lblScore[1]), Qt::red);
    // An empty guess must not count as matching the empty board.
    Guess("");
    EXPECT_EQ(boxes.Take(), Messages{WrongGuess});
}

}  // namespace
}  // namespace tests

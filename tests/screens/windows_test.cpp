// The two windows: how they open, follow one another, set a game up and close.
#include <QScreen>

#include "tests/screens/playing.h"

namespace tests {
namespace {

using Windows = Playing;

TEST_F(Windows, TheProgramOpensOnAnEmptyGameScreen) {
    EXPECT_EQ(play.Widget().size(), QSize(792, 573));
    EXPECT_EQ(play.Widget().windowTitle(), "");
    EXPECT_FALSE(Shown(start));
    EXPECT_EQ(clock.RunningTimers(), 0U);
    EXPECT_EQ(Board(), "");
    EXPECT_EQ(TextOf(play.lblCate), "Country");
    EXPECT_EQ(Scores(), "0 0 0");
    EXPECT_EQ(Frame(), 1);

    std::string strip;
    // Twenty-six steps to the right show the whole alphabet once.
    for (int i = 0; i < 26; ++i) {
        strip += play.LetterGrid.Text();
        PressKey(play, Qt::Key_Right);
    }
    EXPECT_EQ(strip, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");

    const auto inSight = [&](const platform::Control& control) {
        // childAt() returns the topmost visible child at that point, so a control passes only if
        // its middle is neither hidden nor covered.
        return play.Widget().childAt(Middle(control)) == &control.Widget();
    };
    using Controls = std::vector<const platform::Control*>;
    for (const auto* control : Controls{&play.lblLetter[1], &play.lblLetter[48], &play.Label3[4],
                                        &play.lblCate, &play.lblScore[3], &play.NName[3]}) {
        EXPECT_TRUE(inSight(*control)) << testing::PrintToString(Middle(*control));
    }
    for (const auto* control :
         Controls{&play.lblCLet, &play.lblCLett, &play.lblDefLet, &play.lblDefLett, &play.lblTime,
                  &play.lblCnt, &play.imgSolve1, &play.txtSolve, &play.imgStatus}) {
        EXPECT_FALSE(inSight(*control)) << testing::PrintToString(Middle(*control));
    }
}

TEST_F(Windows, TheTitleAppearsAfter1400MillisecondsAndStays) {
    // This opens the start form, and the 1400 ms count from here.
    Click(play.imgNew);
    EXPECT_FALSE(Shown(play));
    EXPECT_TRUE(start.Widget().isMaximized());
    EXPECT_EQ(start.Widget().windowTitle(), "Brevalon");

    clock.Advance(1399ms);
    EXPECT_TRUE(Ink(Look(start.picQuorl)).isEmpty());
    clock.Advance(1ms);
    const QImage title = Look(start.picQuorl);
    EXPECT_EQ(title.pixelColor(97, 60), Qt::green) << "the stem of the front B";

    // Moving the focus must not wipe the title, and a second interval must not draw it
    // differently.
    PressKey(start, Qt::Key_Tab);
    EXPECT_EQ(Look(start.picQuorl), title);
    clock.Advance(1400ms);
    EXPECT_EQ(Look(start.picQuorl), title);
}

TEST_F(Windows, StartGameAsksTheNamesAndLaysAPuzzleOfTheChosenLevel) {
    Click(play.imgNew);
    // One step down in the first list asks for two players. Tab moves to the skill list, where two
    // steps reach the third level.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Down}) {
        PressKey(start, key);
    }
    boxes.Answers = {"", "Bob"};
    boxes.WhileOpen = [&] { EXPECT_FALSE(Shown(play)); };
    // Fixed draws make the choice of puzzle repeatable.
    random.Draws = {0.8, 0.4};
    PressKey(start, Qt::Key_Return);

    EXPECT_EQ(boxes.Take(), (Messages{{"Please enter name for player 1:", {}, "Player Entry"},
                                      {"Please enter name for player 2:", {}, "Player Entry"}}));
    EXPECT_EQ(random.Reseeds, 1);
    EXPECT_EQ(program.quorl.PuzzleText, "ESCARGOT");
    EXPECT_EQ(Board(), "________");
    EXPECT_EQ(TextOf(play.lblCate), "Food");
    EXPECT_EQ(Scores(), "*0 0");
    EXPECT_FALSE(Shown(play.imgPlayer[3]) || Shown(play.NName[3]));
    // The first name was left empty, so its banner has to stay blank while the second shows.
    EXPECT_TRUE(Ink(Look(play.NName[1])).isEmpty());
    EXPECT_FALSE(Ink(Look(play.NName[2])).isEmpty());
    EXPECT_EQ(play.Widget().frameGeometry(), play.Widget().screen()->geometry());
    EXPECT_TRUE(Shown(start));
    EXPECT_TRUE(HasFocus(play.LetterGrid));

    // Coming back puts both lists on their first entry again, whatever was chosen before.
    Click(play.imgNew);
    EXPECT_EQ(start.cmbPlayers.ListIndex(), 0);
    EXPECT_EQ(start.cmbSkill.ListIndex(), 0);
}

TEST_F(Windows, ANameIsCyanInFrontOfATrailThatFadesToRed) {
    // The full block fills its whole cell, so single pixels can be sampled without depending on
    // the shape of a letter.
    StartGame({"█"});
    const QImage banner = Look(play.NName[1]);
    EXPECT_EQ(banner.pixelColor(23, 28), Qt::cyan);
    EXPECT_GT(banner.pixelColor(1, 8).red(), 200);
    EXPECT_LT(banner.pixelColor(1, 8).green(), 50);
}

TEST_F(Windows, ANewGameLooksTheSameWhateverWasLeftBehind) {
    StartGame({"Ann"});
    // The reference picture for each case below. The same game is set up again after something was
    // left unfinished, and it must match to the pixel.
    const QImage fresh = Look(play);
    const auto expectFresh = [&](const char* after) {
        SCOPED_TRACE(after);
        StartGame({"Ann"});
        // Timers left over from the old game would go off within this minute and change the
        // picture or open a box.
        clock.Advance(1min);
        EXPECT_EQ(Look(play), fresh);
        EXPECT_EQ(boxes.Take(), Messages{});
        EXPECT_TRUE(Usable(play.imgSpin) && Usable(play.imgSolve));
        // The error box proves that no spin was carried over from the old game.
        Click(play.imgLetter);
        EXPECT_EQ(boxes.Take().size(), 1U) << "a spin is due first";
        EXPECT_EQ(play.txtSolve.MaxLength(), 0);
    };

    // Three players and a long name leave more behind than the one-player game that follows will
    // draw over.
    StartGame({"A longer name", "Bob", "Cy"});
    Spin(For900);
    Pick('T');
    Spin(For900);
    Pick('Z');
    StartSpin(Longest);
    clock.Advance(100ms);
    expectFresh("a spin under way");

    ReachBonusRound();
    Type(play, "abc");
    expectFresh("the bonus letters");

    ReachBonusRound();
    Click(play.imgLetter);
    clock.Advance(3s);
    expectFresh("a countdown under way");

    ReachBonusRound();
    Click(play.imgLetter);
    clock.Advance(11s);
    expectFresh("a time-out");
}

TEST_F(Windows, LoadingTheStartFormStopsASpin) {
    // No game is needed for a spin, and this one would still be turning when the start form loads.
    StartSpin(Longest);
    Click(play.imgNew);
    EXPECT_FALSE(play.Timer1.Enabled());
    EXPECT_EQ(Offset(play.imgSpin), AtRest);
}

TEST_F(Windows, MinimisingKeepsTheGameButRaisingTheStartFormHidesIt) {
    StartGame({"Ann", "Bob"});
    // The start form comes to the front in both halves. A minimised game outlasts it by a minute,
    // while a restored one is hidden within a second.
    Minimise(play);
    BringToFront(start);
    clock.Advance(1min);
    EXPECT_TRUE(Shown(play));

    Restore(play);
    BringToFront(start);
    clock.Advance(1s);
    EXPECT_FALSE(Shown(play));
    EXPECT_EQ(start.cmbPlayers.ListIndex(), 0);
}

TEST_F(Windows, StartGameTakesAMinimisedGameAwayAndBringsTheNewOneUp) {
    StartGame({"Ann"});
    Minimise(play);
    BringToFront(start);
    // The old game has to be gone before the names are asked, not just when the new one appears.
    boxes.WhileOpen = [&] { EXPECT_FALSE(Shown(play)); };
    Click(start.cmdStart);
    EXPECT_TRUE(Shown(play) && !play.Widget().isMinimized());
}

TEST_F(Windows, ClosingTheStartFormEndsTheProgramOnlyIfTheGameIsHidden) {
    StartGame({"Ann"});
    // Lets the title's 1400 ms run out first. The game is still on show, so closing the start form
    // leaves the program running.
    clock.Advance(2s);
    PressCloseBox(start);
    EXPECT_TRUE(Shown(play) && !Shown(start));
    EXPECT_EQ(clock.RunningTimers(), 0U);

    Click(play.imgNew);
    // The form was loaded afresh, so its title starts blank and needs the full 1400 ms again.
    EXPECT_TRUE(Ink(Look(start.picQuorl)).isEmpty());
    clock.Advance(1400ms);
    EXPECT_FALSE(Ink(Look(start.picQuorl)).isEmpty());

    int unloads = 0;
    play.Unloaded = [&] { ++unloads; };
    // The game is hidden now, so closing the start form must unload it too, and just once.
    PressCloseBox(start);
    EXPECT_EQ(unloads, 1);
}

TEST_F(Windows, ClosingTheGameWindowUnloadsBothFormsAndStopsTheirTimers) {
    StartGame({"Ann"});
    // The start form is still open behind the game. Closing the game has to take it along and stop
    // the turning wheel.
    StartSpin(Longest);
    PressCloseBox(play);
    EXPECT_FALSE(Shown(play) || Shown(start));
    EXPECT_EQ(clock.RunningTimers(), 0U);
}

TEST_F(Windows, ExitLiesInFrontOfTheEndOfSolvePuzzle) {
    Click(play.imgSolve);
    // Sixty pixels right of its middle, the answer button lies under Exit. A press there must
    // leave the game, and a box about a wrong guess would show that the wrong button got it.
    const QPoint overlap = Middle(play.imgSolve1) + QPoint(60, 0);
    Press(play, overlap);
    Release(play, overlap);
    EXPECT_FALSE(Shown(play));
    EXPECT_EQ(boxes.Take(), Messages{});
}

}  // namespace
}  // namespace tests

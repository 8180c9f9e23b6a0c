// The game screen: a turn of the main round, from the spin to the letter.
#include "game/spinner.h"
#include "game/turn.h"
#include "screens/game_form.h"
#include "screens/style.h"
#include "screens/texts.h"

namespace screens {

using platform::MouseButton;
using std::chrono::milliseconds;

void GameForm::SpinPressed(MouseButton button) {
    // Tested before the button, so a press of any mouse button brings up the reminder.
    if (quorl_.HasSpun) {
        services_.boxes.Tell(texts::MustSelectLetter());
        return;
    }
    if (button != MouseButton::Left) {
        return;
    }
    imgSpin.SetOffset(Pressed);
    services_.random.Reseed();
    game::StartSpin(quorl_, services_.random.Next());
    // StartSpin has to come first, as it leaves the first interval in quorl_. Setting the interval
    // before enabling starts the timer just once.
    Timer1.SetInterval(milliseconds(quorl_.SpinInterval));
    Timer1.SetEnabled(true);
    imgLetter.SetEnabled(false);
}

void GameForm::SpinTick() {
    if (game::TickSpin(quorl_)) {
        // Setting the interval restarts the timer, so the next tick comes a whole new interval
        // from now.
        Timer1.SetInterval(milliseconds(quorl_.SpinInterval));
    } else {
        StopSpin();
        // A spin that outlasts the main round must not offer a second set of bonus letters.
        if (!quorl_.BonusRound) {
            imgLetter.SetEnabled(true);
        }
    }
    // Runs after the last tick too, so the spinner shows the frame it stopped on.
    ShowSpinnerFrame(game::FrameOnShow(quorl_));
}

void GameForm::StopSpin() {
    Timer1.SetEnabled(false);
    imgSpin.SetOffset(AtRest);
}

void GameForm::SelectLetterPressed(MouseButton button) {
    if (button != MouseButton::Left) {
        return;
    }
    // Comes before the spin test: bonus letters are typed into the solve entry and need no spin.
    if (quorl_.BonusRound) {
        TakeBonusLetters();
        return;
    }
    if (!quorl_.HasSpun) {
        services_.boxes.Tell(texts::MustSpin());
        return;
    }
    imgLetter.SetOffset(Pressed);
    const std::string letter = LetterGrid.Text();
    if (letter.empty()) {
        services_.boxes.Tell(texts::LetterUsed());
        imgLetter.SetOffset(AtRest);  // The box has swallowed the release.
        return;
    }
    CheckLetter(letter.front());
    // The blank cell is what marks a letter as used, until FillLetterStrip restores it.
    LetterGrid.SetText("");
}

void GameForm::CheckLetter(char ChosenLetter) {
    // Changes the game's state, so the board and scores are shown only afterwards.
    const int count = game::PlayLetter(quorl_, ChosenLetter);
    txtMsg.SetText(texts::LetterReport(ChosenLetter, count));
    picMsg.SetVisible(true);
    // Restarts a timer still running for the previous letter, giving this report its full time.
    tmrMsg.SetEnabled(true);
    ShowBoard();
    ShowScores();
}

void GameForm::HideMessageStrip() {
    picMsg.SetVisible(false);
    // The timer repeats by itself, so it is stopped after one tick.
    tmrMsg.SetEnabled(false);
}

}  // namespace screens

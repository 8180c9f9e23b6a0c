// The game screen: the bonus round, from its announcement to the win or the time-out.
#include "game/bonus.h"
#include "game/puzzle.h"
#include "screens/game_form.h"
#include "screens/texts.h"

namespace screens {

void GameForm::StartBonusRound() {
    const game::BonusOpening opening = game::OpenBonusRound(quorl_);
    ShowScores();
    ShowBoard();
    imgLetter.SetEnabled(true);

    services_.boxes.Tell(texts::SolveBonus(opening.Solver));
    services_.boxes.Tell(texts::Advances(game::BonusPlayer(quorl_), opening.BestScore));
    services_.boxes.Tell(texts::BonusRules(game::BonusPlayer(quorl_)));

    txtSolve.SetMaxLength(game::BonusLetterCount);
    game::DrawBonusPuzzle(quorl_, services_.random.Next());
    lblCate.SetCaption(game::BonusCaption[quorl_.PuzzleIndex]);
    ShowBoard();
    txtSolve.SetFocus();
}

void GameForm::EchoBonusLetters() {
    // The entry has this limit only while it takes the bonus letters.
    if (txtSolve.MaxLength() == game::BonusLetterCount) {
        lblCLett.SetCaption(texts::Echo(txtSolve.Text()));
    }
}

void GameForm::TakeBonusLetters() {
    game::RevealAsCapitals(quorl_, txtSolve.Text());
    ShowBoard();
    imgLetter.SetEnabled(false);
    txtSolve.SetText("");
    txtSolve.SetMaxLength(0);
    txtSolve.SetFocus();
    game::StartCountdown(quorl_);
    tmrCntDwn.SetEnabled(true);
}

void GameForm::CountdownTick() {
    const bool timeLeft = game::TickCountdown(quorl_);
    lblCnt.SetCaption(std::to_string(quorl_.Countdown));
    if (timeLeft) {
        return;
    }
    tmrCntDwn.SetEnabled(false);  // Before the box, under which it would go on ticking.
    services_.boxes.Tell(texts::TimeExpired(game::BonusPlayer(quorl_)));
    for (platform::Image* button : {&imgSpin, &imgLetter, &imgSolve, &imgSolve1}) {
        button->SetVisible(false);
    }
}

void GameForm::WinBonusRound() {
    tmrCntDwn.SetEnabled(false);
    services_.boxes.Tell(texts::BonusWon(game::BonusPlayer(quorl_)));
    lblCnt.SetCaption(std::to_string(game::CountdownSeconds));
    showStartForm_();
    quorl_.BonusRound = false;
}

}  // namespace screens

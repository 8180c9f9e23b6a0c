// The game screen: the solve entry, and what becomes of a guess.
#include "game/puzzle.h"
#include "screens/game_form.h"
#include "screens/texts.h"

namespace screens {

void GameForm::OpenSolveEntry() {
    EnableTurnButtons(false);
    picSolve.SetVisible(true);
    imgSolve1.SetVisible(true);
    txtSolve.SetText(texts::SolvePrompt);
    txtSolve.SelectAll();
    txtSolve.SetFocus();
}

void GameForm::CloseSolveEntry() {
    imgSolve1.SetVisible(false);
    txtSolve.SetText("");
    picSolve.SetVisible(false);
    EnableTurnButtons(true);
    LetterGrid.SetFocus();
}

void GameForm::SolvePuzzle() {
    if (game::IsSolution(quorl_, txtSolve.Text())) {
        game::RevealAll(quorl_);
        ShowBoard();
        if (quorl_.BonusRound) {
            WinBonusRound();
        } else {
            WinMainRound();
        }
    } else if (!quorl_.BonusRound) {  // Against the clock, a wrong answer just stays to be mended.
        services_.boxes.Tell(texts::WrongGuess());
        CloseSolveEntry();
    }
}

void GameForm::WinMainRound() {
    services_.boxes.Tell(texts::Solved(quorl_.PlayerName[quorl_.CurPlayer]));
    txtSolve.SetText("");
    imgArrow.SetVisible(false);
    picQuorl.SetVisible(false);
    lblTime.SetVisible(true);
    lblCnt.SetVisible(true);
    StartBonusRound();
}

}  // namespace screens

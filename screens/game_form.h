#pragma once

#include <functional>

#include "game/quorl.h"
#include "screens/game_layout.h"

namespace screens {

/// The game screen: its handlers ask the rules what happens, and show it.
class GameForm : public GameLayout {
public:
    GameForm(game::Quorl& quorl, const platform::Services& services,
             std::function<void()> showStartForm);

    // The steps of Start Game that happen on this screen, in their order.
    void ClearForNewGame();
    void ShowName(int player);
    void BeginPlay();

    /// Ends a spin under way, if there is one, and puts Spin back at rest.
    void StopSpin();

private:
    // game_form.cpp
    void StartNewGame();
    void ShowSpinnerFrame(int frame);
    void FillLetterStrip();
    void ShowBoard();
    void ShowScores();
    void EnableTurnButtons(bool enabled);

    // game_form_turn.cpp
    void SpinPressed(platform::MouseButton button);
    void SpinTick();
    void SelectLetterPressed(platform::MouseButton button);
    void CheckLetter(char ChosenLetter);
    void HideMessageStrip();

    // game_form_solving.cpp
    void OpenSolveEntry();
    void CloseSolveEntry();
    void SolvePuzzle();
    void WinMainRound();

    // game_form_bonus.cpp
    void StartBonusRound();
    void EchoBonusLetters();
    void TakeBonusLetters();
    void CountdownTick();
    void WinBonusRound();

    game::Quorl& quorl_;
    platform::Services services_;
    std::function<void()> showStartForm_;
};

}  // namespace screens

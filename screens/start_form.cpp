/*
 * Sets up a game: the constructor ties the form's events to the handlers, a timer redraws the
 * title, and the start button turns the two lists into a fresh game. The state and the game form
 * are shared by reference, so StartGame fills the state first and then lets the game form show it.
 */
#include "screens/start_form.h"

#include "game/setup.h"
#include "screens/style.h"
#include "screens/texts.h"

namespace screens {

StartForm::StartForm(game::Quorl& quorl, const platform::Services& services, GameForm& gameForm)
    : StartLayout(services), quorl_(quorl), services_(services), frmQuorl(gameForm) {
    Load = [this] { Loaded(); };
    Unloaded = [this] { Timer1.SetEnabled(false); };
    Activate = [this] { Activated(); };
    CloseRequested = [this] { Close(); };
    Timer1.Tick = [this] { DrawTitle(); };
    cmdStart.Click = [this] { StartGame(); };
}

void StartForm::Loaded() {
    frmQuorl.StopSpin();
    quorl_.SpinFrame = 0;
    picQuorl.Cls();
    Timer1.SetEnabled(true);
    cmbPlayers.SetFocus();
}

void StartForm::Activated() {
    frmQuorl.SetVisible(false);
    cmbPlayers.SetListIndex(0);
    cmbSkill.SetListIndex(0);
}

void StartForm::Close() {
    if (frmQuorl.Visible()) {
        Unload();
    } else {  // The program must not live on without a window.
        services_.forms.UnloadAll();
    }
}

void StartForm::DrawTitle() {
    const std::string title = "    " + std::string(texts::ProgramName);
    picQuorl.Cls();
    for (int i = 1; i <= TrailLength; ++i) {
        // The green deepens to full with the offset, from 1 to 255, so the brightest copy is
        // printed last, over the rest.
        picQuorl.Print(title, {i, i}, {0, i, 0});
    }
}

void StartForm::StartGame() {
    // List rows count from 0, so row 0 means one player or skill 1.
    game::ResetGame(quorl_, cmbPlayers.ListIndex() + 1, cmbSkill.ListIndex() + 1);
    frmQuorl.ClearForNewGame();

    for (int player = 1; player <= quorl_.NumPlayers; ++player) {
        quorl_.PlayerName[player] = services_.boxes.Ask(texts::AskName(player));
        frmQuorl.ShowName(player);
    }

    services_.random.Reseed();
    // Separate statements fix the order of the draws, which function arguments would not.
    const game::Draw category = services_.random.Next();
    const game::Draw puzzle = services_.random.Next();
    game::DrawPuzzle(quorl_, category, puzzle);
    frmQuorl.BeginPlay();
}

}  // namespace screens

#pragma once

#include "game/quorl.h"
#include "screens/game_form.h"
#include "screens/start_layout.h"

namespace screens {

/// The start screen, where a game is set up. It stays open behind the game screen during play.
class StartForm : public StartLayout {
public:
    StartForm(game::Quorl& quorl, const platform::Services& services, GameForm& gameForm);

private:
    void Loaded();
    void Activated();
    void Close();
    void DrawTitle();
    void StartGame();

    game::Quorl& quorl_;
    platform::Services services_;
    GameForm& frmQuorl;
};

}  // namespace screens

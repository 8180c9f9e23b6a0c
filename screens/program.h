#pragma once

#include "game/quorl.h"
#include "screens/game_form.h"
#include "screens/start_form.h"

namespace screens {

/// The whole program: one game state and the two forms that share it. It opens on the game screen.
struct Program {
    explicit Program(const platform::Services& services)
        : frmQuorl(quorl, services, [this] { frmQuorlMain.Show(); }),
          frmQuorlMain(quorl, services, frmQuorl) {
        frmQuorl.Show();
    }

    game::Quorl quorl;
    GameForm frmQuorl;
    StartForm frmQuorlMain;
};

}  // namespace screens

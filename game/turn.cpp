/*
 * Applies one guessed letter to the game state, as money or a lost turn.
 */
#include "game/turn.h"

#include "game/puzzle.h"
#include "game/spinner.h"
#include "game/tables.h"

namespace game {

int PlayLetter(Quorl& quorl, char letter) {
    const int count = Reveal(quorl, letter);
    if (count > 0) {
        quorl.PlayerScore[quorl.CurPlayer] += Dollars{count} * WedgeValue[FrameOnShow(quorl)];
    } else if (quorl.IsSetUp()) {
        // Players count from 1: of three, 2 gives 3 and 3 wraps to 1.
        quorl.CurPlayer = quorl.CurPlayer % quorl.NumPlayers + 1;
    }
    quorl.HasSpun = false;
    return count;
}

}  // namespace game

#pragma once

#include "game/quorl.h"
#include "game/tables.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/services.h"
#include "platform/text_box.h"

namespace screens {

/// The game screen's window and controls, from back to front, as they are before any handler runs.
struct GameLayout : platform::Form {
    explicit GameLayout(const platform::Services& services);

    static constexpr int StripCells = 26;

    // The board.
    platform::Label Label2;                     ///< Its background.
    game::Numbered<platform::Label, 4> Label3;  ///< The end cells, which are only ornament.
    game::Numbered<platform::Label, game::CellCount> lblLetter;
    platform::Label lblCate;    ///< The category.
    platform::Grid LetterGrid;  ///< The letter strip. A blank cell is a letter already taken.

    // The stands.
    platform::Label Label1;  ///< The band behind them.
    game::Numbered<platform::Image, game::MaxPlayers> imgPlayer;
    game::Numbered<platform::Label, game::MaxPlayers> lblScore;
    game::Numbered<platform::PictureBox, game::MaxPlayers> NName;  ///< The name panels.

    // The bonus round. The first four lie under the spinner until then.
    platform::Label lblCLet;     ///< "Chosen Letters:"
    platform::Label lblCLett;    ///< The chosen letters.
    platform::Label lblDefLet;   ///< "Default Letters:"
    platform::Label lblDefLett;  ///< The default letters.
    platform::Label lblTime;
    platform::Label lblCnt;  ///< The countdown.
    platform::Timer tmrCntDwn;

    // The spinner.
    game::Numbered<platform::Picture, game::WedgeCount> QList;  ///< Its frames.
    platform::PictureBox picQuorl;                              ///< Its box.
    platform::Image Image2;                                     ///< The frame on show.
    platform::Image imgArrow;
    platform::Timer Timer1;  ///< Ticks a spin.

    // The picture buttons.
    platform::Image imgSpin;
    platform::Image imgSolve;
    platform::Image imgLetter;  ///< Select Letter.
    platform::Image imgSolve1;  ///< Solve Puzzle.
    platform::Image imgNew;
    platform::Image imgExit;

    // The solve entry.
    platform::PictureBox picSolve;
    platform::TextBox txtSolve;

    // The message strip.
    platform::PictureBox picMsg;
    platform::Image imgStatus;  ///< Its bar.
    platform::TextBox txtMsg;
    platform::Timer tmrMsg;
};

}  // namespace screens

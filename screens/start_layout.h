#pragma once

#include <array>

#include "platform/command_button.h"
#include "platform/drop_down_list.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/services.h"

namespace screens {

/// The start screen's window and controls, from back to front.
struct StartLayout : platform::Form {
    explicit StartLayout(const platform::Services& services);

    platform::PictureBox picQuorl;  ///< The title banner.
    platform::Timer Timer1;         ///< Draws the title.

    platform::CommandButton Command1;       ///< Never pressed: the raised edge of the panel.
    platform::PictureBox Frame1;            ///< The set-up panel.
    platform::PictureBox Picture1;          ///< The box around the number of players.
    platform::PictureBox Picture2;          ///< The box around the skill level.
    std::array<platform::Label, 2> Label1;  ///< The headings of those two.
    platform::DropDownList cmbPlayers;
    platform::DropDownList cmbSkill;
    platform::CommandButton cmdStart;
};

}  // namespace screens

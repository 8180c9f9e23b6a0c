// The fonts, colours and measures that the screens use more than once.
#pragma once

#include "game/numbered.h"
#include "game/quorl.h"
#include "platform/colour.h"
#include "platform/font.h"
#include "platform/geometry.h"

namespace screens {

constexpr platform::Font Arial(double points) {
    return {"Arial", points};
}

constexpr platform::Font ArialBold(double points) {
    return {"Arial", points, true};
}

constexpr platform::Font TimesBold(double points) {
    return {"Times New Roman", points, true};
}

inline constexpr platform::Size DesignSize{11880, 8595};

inline constexpr platform::Colour EmptyCellColour{0, 189, 0};
inline constexpr game::Numbered<platform::Colour, game::MaxPlayers> PlayerColour{
    {platform::Red, platform::Yellow, platform::Colour{69, 43, 255}}};

/// Where a picture button is drawn, from its own place.
inline constexpr platform::Point AtRest{0, 0};
inline constexpr platform::Point Pressed{50, 50};

/// The title and the names are printed this many times, each copy one twip further right and down.
inline constexpr int TrailLength = 255;

}  // namespace screens

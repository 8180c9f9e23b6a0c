// Lengths and places, in twips.
#pragma once

namespace platform {

using Twips = int;

inline constexpr Twips TwipsPerPixel = 15;

struct Point {
    Twips Left = 0;
    Twips Top = 0;
};

struct Size {
    Twips Width = 0;
    Twips Height = 0;
};

/// Where a control lies within its container.
struct Place {
    Twips Left = 0;
    Twips Top = 0;
    Twips Width = 0;
    Twips Height = 0;
};

}  // namespace platform

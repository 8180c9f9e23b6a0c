#pragma once

namespace platform {

/// A colour by its components, each 0 to 255.
struct Colour {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
};

inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour White{255, 255, 255};
inline constexpr Colour Red{255, 0, 0};
inline constexpr Colour Green{0, 255, 0};
inline constexpr Colour Blue{0, 0, 255};
inline constexpr Colour Yellow{255, 255, 0};
inline constexpr Colour Cyan{0, 255, 255};
inline constexpr Colour Magenta{255, 0, 255};

// System colours. They are fixed, so that no desktop theme can make a screen unreadable.
inline constexpr Colour ButtonFace{212, 208, 200};
inline constexpr Colour GreyText{128, 128, 128};
inline constexpr Colour Highlight{10, 36, 106};

}  // namespace platform

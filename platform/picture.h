#pragma once

#include <functional>

class QPainter;

namespace platform {

/// A picture kept as the code that draws it, so that it is sharp at any display scaling.
struct Picture {
    int Width = 0;  ///< In logical pixels, like all that Draw paints.
    int Height = 0;
    std::function<void(QPainter&)> Draw;
};

/// A mouse pointer: its picture, and the pixel of it that points.
struct Pointer {
    Picture Shape;
    int HotX = 0;
    int HotY = 0;
};

}  // namespace platform

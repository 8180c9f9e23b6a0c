#pragma once

#include <optional>
#include <string_view>

#include "platform/control.h"
#include "platform/font.h"
#include "platform/picture.h"

namespace platform {

struct PictureBoxDesign {
    Colour BackColor = ButtonFace;
    bool Border = false;
    std::optional<Picture> Backdrop{};  ///< Drawn at its own size from the top left corner.
    Font Typeface{};
    /// Whether what is printed survives the window's being covered or minimised.
    bool AutoRedraw = false;
};

/// A panel that holds other controls, and on which text can be printed.
class PictureBox : public Control {
public:
    PictureBox(Control& container, Place place, const PictureBoxDesign& design);

    /// Wipes all that was printed.
    void Cls();

    /// Prints the letters of one line over what is there, their top left corner at a point.
    void Print(std::string_view text, Point at, Colour colour);

private:
    class View;
};

}  // namespace platform

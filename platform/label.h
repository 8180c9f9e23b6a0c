#pragma once

#include <optional>
#include <string_view>

#include "platform/control.h"
#include "platform/font.h"

namespace platform {

struct LabelDesign {
    std::string_view Caption{};
    Font Typeface{};
    Alignment Align = Alignment::Left;
    Colour ForeColor = Black;
    std::optional<Colour> BackColor{};  ///< Transparent without one.
    bool Border = false;
    bool Outlined = false;  ///< A black rim keeps the letters legible on any background.
};

/// A caption in plain text. It wraps if there is room, and is narrowed rather than clipped.
class Label : public Control {
public:
    Label(Control& container, Place place, const LabelDesign& design);

    void SetCaption(std::string_view caption);
};

}  // namespace platform

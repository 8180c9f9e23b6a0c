#pragma once

#include <functional>
#include <string_view>

#include "platform/control.h"
#include "platform/font.h"

namespace platform {

struct CommandButtonDesign {
    std::string_view Caption{};
    Font Typeface{};
    Colour BackColor = ButtonFace;
    bool Default = false;  ///< Enter presses it, wherever in the form the focus is.
};

/// An ordinary push button.
class CommandButton : public Control {
public:
    CommandButton(Control& container, Place place, const CommandButtonDesign& design);

    std::function<void()> Click = [] {};
};

}  // namespace platform

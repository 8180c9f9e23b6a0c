#pragma once

#include <functional>

#include "platform/control.h"
#include "platform/picture.h"

namespace platform {

enum class MouseButton { Left, Other };

/// A picture stretched over its place. With mouse handlers it is a picture button, which never
/// takes the keyboard focus and raises no events while it is disabled.
class Image : public Control {
public:
    Image(Control& container, Place place, Picture picture);

    std::function<void(MouseButton)> MouseDown = [](MouseButton) {};
    /// Also raised if the image is hidden under a left press, but never for a press whose handler
    /// opened a box.
    std::function<void(MouseButton)> MouseUp = [](MouseButton) {};
    /// A left press and release, both on the image. It follows MouseUp.
    std::function<void()> Click = [] {};

    void SetPicture(Picture picture);
    void SetMouseIcon(const Pointer& pointer);

private:
    class View;
};

}  // namespace platform

#pragma once

#include <memory>

#include "platform/colour.h"
#include "platform/geometry.h"

class QWidget;

namespace platform {

/// What forms and their controls have in common: each owns one Qt widget.
/// A control lies in front of those made before it, and must not outlive its container.
class Control {
public:
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    void SetBackColor(Colour colour);
    void SetForeColor(Colour colour);
    void SetFocus();

    /// Draws the control this far from its own place. Offsets replace one another, never add up.
    void SetOffset(Point offset);

    QWidget& Widget() const { return *widget_; }

protected:
    /// A window.
    explicit Control(std::unique_ptr<QWidget> widget);
    /// A control at a place inside its container's border.
    Control(std::unique_ptr<QWidget> widget, Control& container, Place place);
    ~Control();

    template <typename View>
    View& As() const {
        return static_cast<View&>(*widget_);
    }

private:
    std::unique_ptr<QWidget> widget_;
    Place place_;
};

}  // namespace platform

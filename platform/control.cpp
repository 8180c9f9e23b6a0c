/*
 * Applies colours through the widget's palette and works out positions from a fixed place plus an
 * offset.
 */
#include "platform/control.h"

#include <QWidget>

#include "platform/to_qt.h"

namespace platform {
namespace {

void Recolour(QWidget& widget, QPalette::ColorRole role, Colour colour) {
    // Starts from the current palette so that a colour set for the other role survives.
    QPalette palette = widget.palette();
    palette.setColor(role, ToQt(colour));
    widget.setPalette(palette);
}

}  // namespace

Control::Control(std::unique_ptr<QWidget> widget) : widget_(std::move(widget)) {}

Control::Control(std::unique_ptr<QWidget> widget, Control& container, Place place)
    : widget_(std::move(widget)), place_(place) {
    widget_->setParent(&container.Widget());
    SetOffset({});
}

Control::~Control() = default;

void Control::SetVisible(bool visible) {
    widget_->setVisible(visible);
}

void Control::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

void Control::SetBackColor(Colour colour) {
    Recolour(*widget_, widget_->backgroundRole(), colour);
    // A child widget leaves its background unpainted unless told to fill it.
    widget_->setAutoFillBackground(true);
}

void Control::SetForeColor(Colour colour) {
    Recolour(*widget_, widget_->foregroundRole(), colour);
}

void Control::SetFocus() {
    widget_->setFocus();
}

void Control::SetOffset(Point offset) {
    // Left 300 with offset 150 gives 450 twips; offset 0 then returns it to 300.
    const QRect area =
        ToQt({place_.Left + offset.Left, place_.Top + offset.Top, place_.Width, place_.Height});
    // Child coordinates start at the parent's outer edge, so the border is added.
    widget_->setGeometry(area.translated(widget_->parentWidget()->contentsRect().topLeft()));
}

}  // namespace platform

// A player's eyes: what the widgets show, not what the program believes.
#pragma once

#include <QImage>
#include <QVariant>
#include <QWidget>
#include <ostream>
#include <string>

#include "platform/control.h"

// GoogleTest finds PrintTo through the argument's namespace, so this overload has to stay outside
// tests. name() leaves out alpha, so colours that differ only there print alike.
inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << colour.name().toStdString();
}

inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << point.x() << ',' << point.y();
}

namespace tests {

inline bool Shown(const platform::Control& control) {
    // isVisible also needs every parent to be shown, so a control on a hidden form does not count.
    return control.Widget().isVisible();
}

inline bool Usable(const platform::Control& control) {
    return Shown(control) && control.Widget().isEnabled();
}

inline bool HasFocus(const platform::Control& control) {
    return control.Widget().hasFocus();
}

inline std::string TextOf(const platform::Control& control) {
    // Read by property name, so any widget type with a "text" property will do; one without it
    // gives an empty string.
    return control.Widget().property("text").toString().toStdString();
}

inline QColor BackColorOf(const platform::Control& control) {
    return control.Widget().palette().color(control.Widget().backgroundRole());
}

inline QImage Look(const platform::Control& control) {
    return control.Widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// The smallest area that holds every pixel that is not black.
inline QRect Ink(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(0, 0, 0)) {
                // Uniting with the null start rectangle gives the pixel itself. Pixels (2,3) and
                // (5,4) give a 4 by 2 area at (2,3), and an all-black image leaves it null.
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

}  // namespace tests

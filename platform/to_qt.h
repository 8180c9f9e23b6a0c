// This layer's values as Qt's. The only header here that includes Qt.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <string_view>

#include "platform/colour.h"
#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/picture.h"

namespace platform {

/// The nearest whole number of logical pixels.
int ToPixels(Twips length);

QRect ToQt(Place place);
QColor ToQt(Colour colour);
QFont ToQt(const Font& font);
Qt::Alignment ToQt(Alignment alignment);
QString ToQt(std::string_view utf8);

/// Draws a picture smoothly, stretched from the painter's origin to the given size.
void Paint(QPainter& painter, const Picture& picture, QSize size);

/// A picture with the given number of device pixels to its logical pixel.
QPixmap ToPixmap(const Picture& picture, double scale);

}  // namespace platform

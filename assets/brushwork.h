// Strokes that several pictures share.
#pragma once

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/picture.h"

namespace assets {

/// A picture drawn over a black ground. The drawing is told the picture's whole area.
platform::Picture OnBlack(int width, int height, std::function<void(QPainter&, QRectF)> draw);

/// The outline of a line of bold lettering, centred on a point and narrowed to a width if need be.
QPainterPath Lettering(const QString& words, int pixelSize, QPointF centre, double widest);

/// Colours that blend from the top of an area to its bottom.
QLinearGradient Downward(const QRectF& area, const QGradientStops& stops);

QPainterPath Rounded(const QRectF& area, double radius);

/// A pen with round ends and corners.
QPen Line(const QColor& colour, double width);

}  // namespace assets

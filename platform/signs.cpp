/*
 * Draws the icons as shapes on a square of 32 logical pixels. Sign only pairs that size with a
 * drawing function; nothing is painted until the caller runs the picture's Draw.
 */
#include "platform/signs.h"

#include <QPainter>

namespace platform {
namespace {

constexpr int Side = 32;

// With round caps, drawPoint leaves a dot as wide as the pen, which makes the dots of the signs.
QPen Stroke(const QColor& colour, double width) {
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// Leaves a white pen set, with which the caller then draws its mark, so the disc must come first.
void DrawDisc(QPainter& painter, const QColor& colour) {
    painter.setPen(Stroke(colour.darker(), 1));
    painter.setBrush(colour);
    // The radius of 15 and half the rim's width reach from 0.5 to 31.5, just inside the square.
    painter.drawEllipse(QPointF(16, 16), 15, 15);
    painter.setPen(Stroke(Qt::white, 4));
}

void DrawCritical(QPainter& painter) {
    DrawDisc(painter, {215, 30, 30});
    painter.drawLines({QLineF(10.5, 10.5, 21.5, 21.5), QLineF(21.5, 10.5, 10.5, 21.5)});
}

void DrawExclamation(QPainter& painter) {
    painter.setPen(Stroke({140, 100, 0}, 1.5));
    painter.setBrush(QColor(255, 210, 30));
    painter.drawPolygon(QPolygonF({{16, 2}, {31, 29}, {1, 29}}));
    painter.setPen(Stroke(Qt::black, 3.5));
    painter.drawLine(QLineF(16, 12, 16, 19));
    painter.drawPoint(QPointF(16, 24.5));
}

void DrawInformation(QPainter& painter) {
    DrawDisc(painter, {30, 100, 215});
    painter.drawPoint(QPointF(16, 9));
    painter.drawLine(QLineF(16, 15.5, 16, 23.5));
}

}  // namespace

std::optional<Picture> Sign(Icon icon) {
    switch (icon) {
        case Icon::Critical:
            return Picture{Side, Side, DrawCritical};
        case Icon::Exclamation:
            return Picture{Side, Side, DrawExclamation};
        case Icon::Information:
            return Picture{Side, Side, DrawInformation};
        case Icon::None:
            break;
    }
    return std::nullopt;
}

}  // namespace platform

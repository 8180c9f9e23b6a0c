// The players' stands.
#include <array>

#include "assets/brushwork.h"
#include "assets/pictures.h"

namespace assets {
namespace {

struct Paintwork {
    QRgb Front;
    QRgb Sides;
};

constexpr std::array<Paintwork, 3> DeskPaint{{
    {qRgb(255, 0, 0), qRgb(255, 145, 145)},
    {qRgb(255, 255, 128), qRgb(255, 255, 196)},
    {qRgb(0, 0, 255), qRgb(158, 153, 255)},
}};

/// Where a corner of the front lies at the back of the desk.
QPointF Behind(QPointF corner) {
    constexpr QPointF VanishingPoint(440, -66);
    return corner + 0.23 * (VanishingPoint - corner);
}

void DrawDesk(QPainter& painter, const Paintwork& paint) {
    // The score label lies in the middle of the front, and the name panel below it.
    const QRectF front(3, 23, 139, 41);
    const QColor sides(paint.Sides);

    const QPolygonF top(
        {front.topLeft(), Behind(front.topLeft()), Behind(front.topRight()), front.topRight()});
    painter.setPen(Line(sides.darker(170), 0.8));
    painter.setBrush(Downward(top.boundingRect(), {{0, sides.darker(115)}, {0.6, sides}}));
    painter.drawPolygon(top);

    QLinearGradient fading(front.topRight(), Behind(front.bottomRight()));
    fading.setStops({{0, sides.darker(110)}, {1, sides.darker(165)}});
    painter.setBrush(fading);
    painter.drawPolygon(QPolygonF({front.topRight(), Behind(front.topRight()),
                                   Behind(front.bottomRight()), front.bottomRight()}));

    painter.setBrush(QColor(paint.Front));
    painter.drawRect(front);
    // The lip of the desk top, its shadow, and the plinth.
    painter.fillRect(QRectF(front.topLeft(), QSizeF(front.width(), 3)), QColor(255, 255, 255, 170));
    painter.fillRect(front.adjusted(0, 3, 0, -36.5), QColor(0, 0, 0, 70));
    painter.fillRect(front.adjusted(0, 38, 0, 0), QColor(0, 0, 0, 80));
    // The frame in which the score label sits.
    painter.fillPath(Rounded({14, 30, 117, 29}, 3), QColor(0, 0, 0, 170));
}

}  // namespace

Picture Desk(int player) {
    const Paintwork paint = DeskPaint.at(static_cast<std::size_t>(player - 1));
    return OnBlack(216, 71,
                   [paint](QPainter& painter, QRectF /*area*/) { DrawDesk(painter, paint); });
}

}  // namespace assets

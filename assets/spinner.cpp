// The spinner, its pointer, and the small spinner that is the program's icon.
#include <QtMath>
#include <array>

#include "assets/brushwork.h"
#include "assets/pictures.h"

namespace assets {
namespace {

// In wedge order, beside the values. The length also sets the angle of a wedge, and at() throws if
// there are more values than colours.
constexpr std::array WedgeColour{
    Qt::yellow, Qt::green,   Qt::blue,   Qt::red,   Qt::yellow, Qt::green, Qt::blue,
    Qt::red,    Qt::magenta, Qt::yellow, Qt::green, Qt::blue,   Qt::red,   Qt::magenta,
};

/// Draws a wedge that points from the origin to 3 o'clock. The black disc beneath shows around it.
void DrawWedge(QPainter& painter, double radius, double degrees, const QColor& colour) {
    const QRectF disc(-radius, -radius, 2 * radius, 2 * radius);
    const double halfGap = 0.5;
    // The tip lies off the origin, where two lines half a gap inside the wedge's borders meet. At
    // 45 degrees that is 0.5 / sin(22.5°), about 1.3 out.
    QPainterPath wedge({halfGap / qSin(qDegreesToRadians(degrees / 2)), 0});
    // Half a gap at the rim, turned into an angle, comes off both sides. At radius 100 that is
    // about 0.29 degrees a side, leaving 25.14 of 25.71.
    const double sweep = degrees - 2 * qRadiansToDegrees(halfGap / radius);
    wedge.arcTo(disc, -sweep / 2, sweep);
    painter.fillPath(wedge, colour);
}

void DrawValue(QPainter& painter, int dollars, Qt::GlobalColor ground) {
    constexpr double OuterEnd = 94;
    QPainterPath value = Lettering("$" + QString::number(dollars), 17, {}, 46);
    // Lines up the right edges near the rim, however many digits a value has.
    value.translate(OuterEnd - value.boundingRect().right(), 0);
    if (ground == Qt::blue) {  // Too dark for black letters without a light rim.
        // Stroked before the fill, which then covers the inner half of the rim and leaves 1.3
        // showing outside the letters.
        painter.strokePath(value, QPen(QColor(190, 210, 255), 2.6));
    }
    painter.fillPath(value, Qt::black);
}

void DrawSpinner(QPainter& painter, std::span<const int> values, int frame) {
    constexpr double Radius = 100;
    constexpr double Degrees = 360.0 / WedgeColour.size();

    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(), Radius + 6.5, Radius + 6.5);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(), Radius + 1.5, Radius + 1.5);

    // Positive angles turn clockwise, and each wedge then steps back by one. For frame 3 the start
    // is two steps on, so the third wedge is drawn at angle 0, which is 3 o'clock.
    painter.rotate((frame - 1) * Degrees);
    for (std::size_t wedge = 0; wedge < values.size(); ++wedge) {
        DrawWedge(painter, Radius, Degrees, WedgeColour.at(wedge));
        DrawValue(painter, values[wedge], WedgeColour.at(wedge));
        painter.rotate(-Degrees);
    }

    // The brush is still the black one set for the disc, since wedges and values are filled
    // without it. The hub hides the wedge tips.
    painter.drawEllipse(QPointF(), 17, 17);
    painter.setPen(Line({90, 90, 90}, 1));
    painter.drawEllipse(QPointF(), 12, 12);
}

}  // namespace

Picture SpinnerFrame(std::span<const int> wedgeValues, int frame) {
    return OnBlack(215, 215, [=](QPainter& painter, QRectF area) {
        // Wedges are drawn and turned about the origin, so it has to be the centre first.
        painter.translate(area.center());
        DrawSpinner(painter, wedgeValues, frame);
    });
}

Picture Arrow() {
    return OnBlack(61, 27, [](QPainter& painter, QRectF area) {
        painter.setBrush(Downward(
            area,
            {{0, QColor(255, 130, 130)}, {0.42, Qt::red}, {0.58, Qt::red}, {1, Qt::darkRed}}));
        // Its point is at the height of the spinner's hub.
        painter.drawPolygon(QPolygonF({{0, 11.5},
                                       {26, 0},
                                       {23, 6.5},
                                       {60, 6.5},
                                       {55, 11.5},
                                       {60, 16.5},
                                       {23, 16.5},
                                       {26, 23}}));
    });
}

Picture ProgramIcon() {
    return {32, 32, [](QPainter& painter) {
                painter.translate(16, 16);
                painter.setBrush(Qt::black);
                painter.drawEllipse(QPointF(), 16, 16);
                // Four colours of 45 degrees fill half the disc, so two rounds close it and
                // opposite wedges match.
                for (int half = 0; half < 2; ++half) {
                    for (const auto colour : {Qt::yellow, Qt::blue, Qt::red, Qt::magenta}) {
                        DrawWedge(painter, 14.5, 45, colour);
                        painter.rotate(-45);
                    }
                }
            }};
}

}  // namespace assets

// The mouse pointer over the picture buttons: a white glove with a blue cuff.
#include "assets/brushwork.h"
#include "assets/pictures.h"

namespace assets {
namespace {

constexpr QPoint Fingertip(4, 2);

void DrawHand(QPainter& painter) {
    // Drawn upright from the fingertip, and leaning to the left as a pointer does.
    painter.translate(Fingertip);
    painter.rotate(-22);
    painter.setPen(Line(Qt::black, 1));

    QPainterPath glove(QPointF(-2.2, 2.2));
    glove.cubicTo(-2.2, -0.8, 2.2, -0.8, 2.2, 2.2);  // The pointing finger,
    glove.lineTo(2.2, 9);
    glove.cubicTo(2.8, 7, 5.8, 7.4, 5.8, 9.8);  // three knuckles,
    glove.cubicTo(6.6, 8.2, 9.2, 8.6, 9.2, 11);
    glove.cubicTo(10, 9.6, 12.4, 10, 12.4, 12.6);
    glove.cubicTo(12.6, 18, 11.6, 20.5, 10, 23);  // the wrist
    glove.lineTo(-0.5, 23);
    glove.cubicTo(-2.5, 20.5, -5, 18, -7, 14.6);  // and the thumb.
    glove.cubicTo(-8, 12, -4.8, 11, -2.2, 14.8);
    glove.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(glove);
    painter.drawLines(
        {QLineF(2.2, 9, 2.2, 13), QLineF(5.8, 9.8, 5.8, 13.4), QLineF(9.2, 11, 9.2, 14)});

    painter.setBrush(Qt::blue);
    painter.drawPath(Rounded({-1.8, 22.5, 13, 5}, 1.2));
}

}  // namespace

platform::Pointer Hand() {
    return {{32, 32, DrawHand}, Fingertip.x(), Fingertip.y()};
}

}  // namespace assets

// The three blue buttons of a turn, shaped like keys.
#include "assets/brushwork.h"
#include "assets/pictures.h"

namespace assets {
namespace {

void DrawKey(QPainter& painter, const QRectF& key, const QString& words) {
    constexpr double Bevel = 7;
    const QRectF face = key.adjusted(Bevel, Bevel, -Bevel, -Bevel);

    // Four slopes, lit from the top left, inside one rounded outline.
    const auto slope = [&](const QPolygonF& corners, const QColor& colour) {
        QPainterPath path;
        path.addPolygon(corners);
        painter.fillPath(path.intersected(Rounded(key, 5)), colour);
    };
    painter.fillPath(Rounded(key, 5), QColor(0, 0, 150));
    slope({{key.topLeft(), key.topRight(), face.topRight(), face.topLeft()}}, {20, 30, 215});
    slope({{key.topLeft(), face.topLeft(), face.bottomLeft(), key.bottomLeft()}}, {8, 12, 185});
    slope({{key.bottomLeft(), face.bottomLeft(), face.bottomRight(), key.bottomRight()}},
          {0, 0, 105});

    painter.fillRect(face, Qt::blue);
    painter.setPen(QPen(Downward(face, {{0, QColor(140, 160, 255)}, {1, QColor(30, 30, 235)}}), 1));
    painter.drawRect(face.adjusted(0.5, 0.5, -0.5, -0.5));

    const QPainterPath lettering = Lettering(words, 18, face.center(), face.width() - 8);
    painter.fillPath(lettering.translated(1, 1.5), QColor(0, 0, 110));
    painter.fillPath(lettering, Qt::white);
}

/// The margins even out the sizes of the pictures, so that the keys stand level and apart.
Picture Key(int width, int height, QMarginsF margins, const QString& words) {
    return OnBlack(width, height, [=](QPainter& painter, QRectF area) {
        DrawKey(painter, area - margins, words);
    });
}

}  // namespace

Picture SpinButton() {
    return Key(77, 73, {3, 1, 3, 1}, "Spin");
}

Picture SolveButton() {
    return Key(71, 75, {0, 3, 0, 1}, "Solve");
}

Picture SelectLetterButton() {
    return Key(144, 56, {0, 1, 0, 1}, "Select Letter");
}

}  // namespace assets

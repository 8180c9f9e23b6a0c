/*
 * Drawing helpers shared by the picture code. OnBlack does not paint when called: it returns a
 * picture whose function fills the ground and then runs the given drawing. The others return a
 * path, gradient or pen for the caller to use.
 */
#include "assets/brushwork.h"

#include <algorithm>

#include "platform/to_qt.h"

namespace assets {

platform::Picture OnBlack(int width, int height, std::function<void(QPainter&, QRectF)> draw) {
    const QRectF area(0, 0, width, height);
    return {width, height, [area, draw = std::move(draw)](QPainter& painter) {
                painter.fillRect(area, Qt::black);
                draw(painter, area);
            }};
}

QPainterPath Lettering(const QString& words, int pixelSize, QPointF centre, double widest) {
    // Taken at the font's own design size and scaled down, so that no rounding distorts it.
    constexpr int ModelSize = 2048;
    constexpr double CapitalHeight = 0.7 * ModelSize;
    QFont font = platform::ToQt(platform::Font{.Bold = true});
    font.setPixelSize(ModelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, words);

    const QRectF bounds = path.boundingRect();
    const double scale = static_cast<double>(pixelSize) / ModelSize;
    // Qt applies these steps to a point from last to first: centre, scale, move. Height is centred
    // by the nominal capitals, not the bounds, so a descender does not shift the baseline. At 16
    // pixels it lies 5.6 below the centre. Only the width is ever squeezed.
    return QTransform::fromTranslate(centre.x(), centre.y())
        .scale(std::min(scale, widest / bounds.width()), scale)
        .translate(-bounds.center().x(), CapitalHeight / 2)
        .map(path);
}

QLinearGradient Downward(const QRectF& area, const QGradientStops& stops) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setStops(stops);
    return gradient;
}

QPainterPath Rounded(const QRectF& area, double radius) {
    QPainterPath path;
    path.addRoundedRect(area, radius, radius);
    return path;
}

QPen Line(const QColor& colour, double width) {
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

}  // namespace assets

// The rounded bars: three buttons, the message strip and the solve entry.
#include "assets/brushwork.h"
#include "assets/pictures.h"

namespace assets {
namespace {

constexpr double Radius = 12;

/// A bar with a shadow to its lower right. Its middle is flat, so that a text box can lie on it.
void DrawBar(QPainter& painter, const QRectF& bar, const QColor& colour) {
    painter.fillPath(Rounded(bar.translated(4, 4), Radius), QColor(128, 128, 128));
    painter.fillPath(Rounded(bar, Radius), colour);
    const QColor gleam(255, 255, 255, 150);
    const QColor shade(0, 0, 0, 110);
    painter.fillPath(Rounded(bar, Radius), Downward(bar, {{0, gleam},
                                                          {0.18, QColor(255, 255, 255, 0)},
                                                          {0.8, QColor(0, 0, 0, 0)},
                                                          {1, shade}}));
}

Picture BarButton(const QColor& colour, const QString& words, const QColor& ink, double widest) {
    const auto draw = [=](QPainter& painter) {
        const QRectF bar(2, 2, 155, 36);
        // The black ground hugs the bar, so that a bar behind it is seen to pass under it.
        painter.fillPath(Rounded(bar.adjusted(-2, -2, 6, 6), Radius + 3), Qt::black);
        DrawBar(painter, bar, colour);
        painter.fillPath(Lettering(words, 16, bar.center() + QPointF(2, 0), widest), ink);
    };
    return {163, 44, draw};
}

}  // namespace

Picture StartNewGameButton() {
    return BarButton(Qt::cyan, "Start New Game", Qt::blue, 140);
}

Picture SolvePuzzleButton() {
    // Its neighbours cover both of its ends, and leave only 93 pixels for the words.
    return BarButton({0, 128, 255}, "Solve Puzzle", Qt::white, 86);
}

Picture ExitButton() {
    return BarButton(Qt::cyan, "Exit", Qt::blue, 140);
}

Picture MessageBar() {
    return OnBlack(343, 52, [](QPainter& painter, QRectF /*area*/) {
        DrawBar(painter, {0, 0, 338, 36}, {0, 128, 128});
        // A rim for the text box, which is a slightly lighter teal.
        painter.fillPath(Rounded({5, 6, 327, 23}, 7), QColor(27, 137, 132));
    });
}

Picture EntryBar() {
    return OnBlack(415, 30, [](QPainter& painter, QRectF area) {
        const QPainterPath bar = Rounded(area.adjusted(1, 1, -2, -1), Radius);
        painter.fillPath(bar, Qt::cyan);
        painter.strokePath(bar, Line(Qt::blue, 1.6));
    });
}

}  // namespace assets

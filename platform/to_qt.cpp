/*
 * Converts lengths, colours, fonts and text into Qt's types, and renders pictures. Paint does the
 * drawing for any painter; ToPixmap uses it to fill a transparent pixmap at a display's scaling.
 */
#include "platform/to_qt.h"

#include <QPainter>

namespace platform {

int ToPixels(Twips length) {
    return qRound(static_cast<double>(length) / TwipsPerPixel);
}

QRect ToQt(Place place) {
    return {ToPixels(place.Left), ToPixels(place.Top), ToPixels(place.Width),
            ToPixels(place.Height)};
}

QColor ToQt(Colour colour) {
    return {colour.Red, colour.Green, colour.Blue};
}

QFont ToQt(const Font& font) {
    constexpr int TwipsPerPoint = 20;
    // The Liberation fonts have the metrics of Times New Roman and Arial.
    const QString name = ToQt(font.Name);
    QFont result(name == "Times New Roman" ? QStringList{name, "Liberation Serif"}
                                           : QStringList{name, "Arial", "Liberation Sans"});
    // 12 points are 240 twips. Sizing in pixels puts text through the same conversion as the
    // layout.
    result.setPixelSize(ToPixels(qRound(font.Points * TwipsPerPoint)));
    result.setBold(font.Bold);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);  // It fringes text on strong colours.
    return result;
}

Qt::Alignment ToQt(Alignment alignment) {
    // Every alignment but Centre comes out as left.
    return Qt::AlignVCenter | (alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
}

QString ToQt(std::string_view utf8) {
    // The length is passed along because a view need not end in a null character.
    return QString::fromUtf8(utf8.data(), std::ssize(utf8));
}

void Paint(QPainter& painter, const Picture& picture, QSize size) {
    // Pen, hint and scale must not leak into what the caller paints next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A picture 32 wide painted 64 wide is scaled by 2. Neither side of the picture may be 0.
    painter.scale(static_cast<double>(size.width()) / picture.Width,
                  static_cast<double>(size.height()) / picture.Height);
    picture.Draw(painter);
    painter.restore();
}

QPixmap ToPixmap(const Picture& picture, double scale) {
    QPixmap pixmap(QSize(picture.Width, picture.Height) * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    Paint(painter, picture, pixmap.size());
    painter.end();
    // Set only after painting. A painter opened on a pixmap with this ratio would scale by it too,
    // on top of the scaling in Paint.
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

}  // namespace platform

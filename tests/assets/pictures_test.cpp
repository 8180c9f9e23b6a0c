/*
 * Checks the drawn pictures by their pixels: the order of the wedge colours, the value at the
 * pointer, and the stored icon against its drawing. Render brings every picture to one pixel
 * format, so that whole images can be compared.
 */
#include "assets/pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QtMath>
#include <array>

#include "game/tables.h"
#include "platform/to_qt.h"
#include "tests/support/eyes.h"

namespace assets {
namespace {

QImage Render(const Picture& picture, double scale = 1) {
    return platform::ToPixmap(picture, scale).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(Pictures, EachFrameTurnsTheSpinnerClockwiseByOneWedge) {
    // The wedges of frame 1, from the pointer upwards and on round the wheel.
    const std::array colours{Qt::yellow, Qt::green, Qt::blue, Qt::red,     Qt::yellow,
                             Qt::green,  Qt::blue,  Qt::red,  Qt::magenta, Qt::yellow,
                             Qt::green,  Qt::blue,  Qt::red,  Qt::magenta};
    for (std::size_t frame = 0; frame < 14; ++frame) {
        const QImage image =
            Render(SpinnerFrame(game::WedgeValue.Items, static_cast<int>(frame) + 1));
        for (std::size_t above = 0; above < 14; ++above) {
            // Polar angles start at three o'clock, where the pointer is, and grow anticlockwise,
            // so each step goes one wedge up.
            const QPointF spot = QLineF::fromPolar(32, static_cast<double>(above) * 360 / 14).p2();
            // With frame 1 and above 0, the second picture must show green: the wedge above the
            // pointer has moved down to it.
            EXPECT_EQ(image.pixelColor(QPoint(107, 107) + spot.toPoint()),
                      QColor(colours.at((frame + above) % 14)))
                << "frame " << frame + 1 << ", " << above << " wedges above the pointer";
        }
    }
}

TEST(Pictures, FrameNShowsValueNUnderThePointer) {
    const QRect underPointer(150, 100, 55, 15);
    for (int frame = 1; frame <= game::WedgeCount; ++frame) {
        auto changed = game::WedgeValue;
        changed[frame] = 1111;
        EXPECT_NE(Render(SpinnerFrame(changed.Items, frame)).copy(underPointer),
                  Render(SpinnerFrame(game::WedgeValue.Items, frame)).copy(underPointer))
            << frame;
    }
}

TEST(Pictures, TheIconFileIsTheDrawnIcon) {
    const QImage drawn = Render(ProgramIcon(), 2);
    // A missing file loads as a null image, which also differs and ends in the failure below.
    if (QImage(ICON_FILE).convertToFormat(drawn.format()) != drawn) {
        const QString fresh = QDir().absoluteFilePath("brevalon.ico");
        ASSERT_TRUE(drawn.save(fresh));
        FAIL() << "The drawing has changed. Copy " << fresh.toStdString() << " to " << ICON_FILE;
    }
}

}  // namespace
}  // namespace assets

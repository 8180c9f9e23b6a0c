#include "platform/image.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <utility>

#include "platform/to_qt.h"

namespace platform {
namespace {

MouseButton ButtonOf(const QMouseEvent& event) {
    return event.button() == Qt::LeftButton ? MouseButton::Left : MouseButton::Other;
}

}  // namespace

class Image::View final : public QWidget {
public:
    explicit View(Image& image) : image_(image) {}

    Picture Shown;

private:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        Paint(painter, Shown, size());
    }

    // Qt sends the second press of a double click here too.
    void mousePressEvent(QMouseEvent* event) override {
        if (!IsUnder(*event)) {
            return;  // Qt gives a further button's press to whatever the first is held on.
        }
        if (event->button() == Qt::LeftButton) {
            held_ = true;
        }
        image_.MouseDown(ButtonOf(*event));
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool endsLeftPress = event->button() == Qt::LeftButton && std::exchange(held_, false);
        // MouseUp may move the image, and a release on either of its places is a release on it.
        const bool wasUnder = IsUnder(*event);
        image_.MouseUp(ButtonOf(*event));
        if (endsLeftPress && (wasUnder || IsUnder(*event))) {
            image_.Click();
        }
    }

    void hideEvent(QHideEvent* /*event*/) override {
        if (std::exchange(held_, false)) {
            image_.MouseUp(MouseButton::Left);
        }
    }

    bool IsUnder(const QMouseEvent& event) const {
        const QPointF point = mapFromGlobal(event.globalPosition());
        return QRectF(rect()).contains(point);
    }

    Image& image_;
    bool held_ = false;
};

Image::Image(Control& container, Place place, Picture picture)
    : Control(std::make_unique<View>(*this), container, place) {
    SetPicture(std::move(picture));
}

void Image::SetPicture(Picture picture) {
    As<View>().Shown = std::move(picture);
    Widget().update();
}

void Image::SetMouseIcon(const Pointer& pointer) {
    const QPixmap shape = ToPixmap(pointer.Shape, Widget().devicePixelRatio());
    Widget().setCursor(QCursor(shape, pointer.HotX, pointer.HotY));
}

}  // namespace platform

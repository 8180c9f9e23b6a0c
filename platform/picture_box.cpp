#include "platform/picture_box.h"

#include <QFrame>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <vector>

#include "platform/to_qt.h"

namespace platform {

class PictureBox::View final : public QFrame {
public:
    explicit View(const PictureBoxDesign& design)
        : backdrop_(design.Backdrop), autoRedraw_(design.AutoRedraw) {}

    struct Line {
        QString Text;
        QPointF At;
        QColor Ink;
    };

    void Add(Line line) {
        lines_.push_back(std::move(line));
        Outdate();
    }

    void Wipe() {
        lines_.clear();
        Outdate();
    }

private:
    void Outdate() {
        retained_ = {};
        update();
    }

    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        if (backdrop_) {
            Paint(painter, *backdrop_, {backdrop_->Width, backdrop_->Height});
        }
        if (!lines_.empty()) {
            if (retained_.isNull() || retained_.devicePixelRatio() != devicePixelRatio()) {
                retained_ = RenderLines(devicePixelRatio());
            }
            painter.drawPixmap(0, 0, retained_);
        }
        drawFrame(&painter);
    }

    QPixmap RenderLines(double scale) const {
        const auto draw = [&](QPainter& painter) {
            const auto pixelOf = [scale](const Line& line) { return (line.At * scale).toPoint(); };
            painter.setFont(font());
            painter.translate(0, fontMetrics().ascent());
            for (auto line = lines_.begin(); line != lines_.end(); ++line) {
                // A copy wholly under the next would only cost time and roughen the edges.
                const auto next = std::next(line);
                if (next == lines_.end() || pixelOf(*next) != pixelOf(*line) ||
                    next->Text != line->Text) {
                    painter.setPen(line->Ink);
                    painter.drawText(QPointF(pixelOf(*line)) / scale, line->Text);
                }
            }
        };
        return ToPixmap({width(), height(), draw}, scale);
    }

    void showEvent(QShowEvent* /*event*/) override {
        if (!autoRedraw_) {
            window()->windowHandle()->installEventFilter(this);
        }
    }

    /// Only the desktop sends paint events to the window itself. Qt's own repaints of the widget,
    /// as when the focus moves, wipe nothing.
    bool eventFilter(QObject* /*window*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const QRect area(mapTo(window(), QPoint()), size());
            if (static_cast<QPaintEvent*>(event)->region().intersects(area)) {
                Wipe();
            }
        }
        return false;
    }

    std::optional<Picture> backdrop_;
    bool autoRedraw_;
    std::vector<Line> lines_;
    QPixmap retained_;  ///< The lines, drawn once for the display's present scaling.
};

PictureBox::PictureBox(Control& container, Place place, const PictureBoxDesign& design)
    : Control(std::make_unique<View>(design), container, place) {
    Widget().setFont(ToQt(design.Typeface));
    SetBackColor(design.BackColor);
    if (design.Border) {
        As<View>().setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    }
}

void PictureBox::Cls() {
    As<View>().Wipe();
}

void PictureBox::Print(std::string_view text, Point at, Colour colour) {
    // No more characters can show than the box is pixels wide, however long the text is.
    constexpr std::size_t MostBytesPerCharacter = 4;
    const auto room = static_cast<std::size_t>(Widget().width());
    As<View>().Add({ToQt(text.substr(0, room * MostBytesPerCharacter)).left(Widget().width()),
                    QPointF(at.Left, at.Top) / TwipsPerPixel, ToQt(colour)});
}

}  // namespace platform

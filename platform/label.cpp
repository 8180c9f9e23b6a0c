/*
 * Paints plain text inside a frame, wrapped over lines where two fit and squeezed sideways where
 * it is still too wide. The constructor creates the private widget and passes the design on to it
 * through Qt's setters and the control's own. Each repaint then reads text, font, alignment and
 * palette back from the widget, so a later change needs no bookkeeping here.
 */
#include "platform/label.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "platform/to_qt.h"

namespace platform {
namespace {

class LabelView final : public QLabel {
public:
    explicit LabelView(bool outlined) : outlined_(outlined) {}

private:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        drawFrame(&painter);
        if (text().isEmpty()) {
            return;
        }

        QRectF area = contentsRect();
        const QFontMetricsF metrics(font());
        const bool twoLinesFit = area.height() >= 2 * metrics.height();
        const int flags = static_cast<int>(alignment()) | Qt::TextDontClip |
                          (twoLinesFit ? Qt::TextWordWrap : Qt::TextSingleLine);
        // Measured with the flags the text is drawn with. Wrapped text can still be too wide if a
        // single word is.
        const double needed = metrics.boundingRect(area, flags, text()).width();
        // Scaling works from the origin, so the origin moves to the area's corner first. Otherwise
        // the squeeze would shift the left edge too.
        painter.translate(area.topLeft());
        area.moveTo(0, 0);
        if (needed > area.width()) {
            painter.scale(area.width() / needed, 1);
            // In an area 100 wide, text that needs 125 is scaled by 0.8. The area grows to 125,
            // which comes out as 100 again.
            area.setWidth(needed);
        }

        if (outlined_) {
            painter.setPen(Qt::black);
            for (const int x : {-1, 0, 1}) {
                for (const int y : {-1, 0, 1}) {
                    painter.drawText(area.translated(x, y), flags, text());
                }
            }
        }
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(area, flags, text());
    }

    bool outlined_;
};

}  // namespace

Label::Label(Control& container, Place place, const LabelDesign& design)
    : Control(std::make_unique<LabelView>(design.Outlined), container, place) {
    auto& label = As<QLabel>();
    label.setTextFormat(Qt::PlainText);
    label.setFont(ToQt(design.Typeface));
    label.setAlignment(ToQt(design.Align));
    if (design.Border) {
        label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    SetCaption(design.Caption);
    SetForeColor(design.ForeColor);
    if (design.BackColor) {
        SetBackColor(*design.BackColor);
    }
}

void Label::SetCaption(std::string_view caption) {
    As<QLabel>().setText(ToQt(caption));
}

}  // namespace platform

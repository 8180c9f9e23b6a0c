/*
 * Keeps a row of text cells in a hand-painted QFrame and lets the mouse or arrow keys pick the
 * current one. Grid passes text and column changes to its GridView, which holds them in Cells and
 * Col, and each change asks for a repaint. CellArea supplies the geometry for both painting and
 * hit testing, so the two agree on where a cell lies.
 */
#include "platform/grid.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/to_qt.h"

namespace platform {
namespace {

/// Painted by hand: QTableWidget would bring scrolling, ranges and type-ahead to be switched off.
class GridView final : public QFrame {
public:
    explicit GridView(const GridDesign& design) : Cells(design.Cols), colWidth_(design.ColWidth) {}

    QStringList Cells;
    int Col = 0;

    void MoveTo(int col) {
        // Stops at the ends: of 5 cells, -1 gives 0 and 5 gives 4. There must be at least one
        // cell, or clamp's bounds would cross.
        Col = std::clamp(col, 0, static_cast<int>(Cells.size()) - 1);
        update();
    }

private:
    /// The cells stand in the middle of any width to spare.
    QRect CellArea(int col) const {
        const QRect inside = contentsRect();
        // With 100 pixels inside and 4 cells of 300 twips, or 20 pixels, the row starts 10 in, and
        // cell 2 covers 50 to 69.
        const int left =
            inside.left() +
            (inside.width() - ToPixels(colWidth_ * static_cast<int>(Cells.size()))) / 2;
        return {QPoint(left + ToPixels(colWidth_ * col), inside.top()),
                QPoint(left + ToPixels(colWidth_ * (col + 1)) - 1, inside.bottom())};
    }

    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        for (int col = 0; col < Cells.size(); ++col) {
            const QRect cell = CellArea(col).adjusted(0, 0, -1, 0);  // The gap is the grid line.
            painter.fillRect(cell, ToQt(col == Col ? Highlight : White));
            painter.setPen(ToQt(col == Col ? White : Black));
            painter.drawText(cell, Qt::AlignCenter, Cells[col]);
        }
        // Overriding paintEvent replaces QFrame's own, which would have drawn the border.
        drawFrame(&painter);
    }

    void mousePressEvent(QMouseEvent* event) override {
        for (int col = 0; col < Cells.size(); ++col) {
            if (event->button() == Qt::LeftButton && CellArea(col).contains(event->pos())) {
                MoveTo(col);
            }
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Left) {
            MoveTo(Col - 1);
        } else if (event->key() == Qt::Key_Right) {
            MoveTo(Col + 1);
        } else {
            // Other keys go on to the parent, so Enter can still reach the form's default button.
            event->ignore();
        }
    }

    Twips colWidth_;
};

}  // namespace

Grid::Grid(Control& container, Place place, const GridDesign& design)
    : Control(std::make_unique<GridView>(design), container, place) {
    auto& view = As<GridView>();
    view.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    view.setFont(ToQt(Font{.Points = 12, .Bold = true}));
    view.setFocusPolicy(Qt::StrongFocus);
    view.setToolTip(ToQt(design.ToolTip));
    SetBackColor(GreyText);
}

std::string Grid::Text() const {
    return As<GridView>().Cells.at(As<GridView>().Col).toStdString();
}

void Grid::SetText(std::string_view text) {
    SetTextMatrix(As<GridView>().Col, text);
}

void Grid::SetTextMatrix(int col, std::string_view text) {
    // col must be an existing cell, as it is not clamped here the way SetCol does it.
    As<GridView>().Cells[col] = ToQt(text);
    Widget().update();
}

void Grid::SetCol(int col) {
    As<GridView>().MoveTo(col);
}

}  // namespace platform

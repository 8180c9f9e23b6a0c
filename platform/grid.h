#pragma once

#include <string>
#include <string_view>

#include "platform/control.h"

namespace platform {

struct GridDesign {
    int Cols = 0;
    Twips ColWidth = 0;
    std::string_view ToolTip{};
};

/// One row of text cells, counted from 0. One is current; clicks and the arrow keys choose which.
class Grid : public Control {
public:
    Grid(Control& container, Place place, const GridDesign& design);

    /// The text of the current cell.
    std::string Text() const;
    void SetText(std::string_view text);

    void SetTextMatrix(int col, std::string_view text);
    void SetCol(int col);
};

}  // namespace platform

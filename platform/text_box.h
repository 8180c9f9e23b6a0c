#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/control.h"
#include "platform/font.h"

namespace platform {

struct TextBoxDesign {
    std::string_view Text{};
    Font Typeface{};
    Alignment Align = Alignment::Left;
    Colour ForeColor = Black;
    Colour BackColor = White;
    bool Locked = false;  ///< Only shows its text: takes no keys, clicks or focus.
};

/// One line of text without a border.
class TextBox : public Control {
public:
    TextBox(Control& container, Place place, const TextBoxDesign& design);

    /// Any key was released in the box, after it changed the text.
    std::function<void()> KeyUp = [] {};

    std::string Text() const;
    void SetText(std::string_view text);
    void SelectAll();

    /// The number of characters beyond which the box refuses more; 0 for no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength) { maxLength_ = maxLength; }

private:
    class View;

    int maxLength_ = 0;
};

}  // namespace platform

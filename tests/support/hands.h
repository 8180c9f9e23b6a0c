// A player's hands. Input goes to the window, as the desktop's does, and Qt finds the control.
#pragma once

#include <QPoint>
#include <string_view>

#include "platform/form.h"

namespace tests {

/// Delivers what is pending, activations and repaints among it.
void Settle();

/// The middle of a control, in its form's pixels.
QPoint Middle(const platform::Control& control);

void Press(const platform::Form& form, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void Release(const platform::Form& form, QPoint at, Qt::MouseButton button = Qt::LeftButton);
/// Lets go of a button without the form hearing of it, as happens once a box has opened.
void LoseRelease(const platform::Form& form, Qt::MouseButton button);
/// Makes the next press come so soon after the last that the two are a double click.
void Hurry();

void PressKey(const platform::Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Types a text of any script, one character to a key.
void Type(const platform::Form& form, std::string_view text);

/// The desktop makes a form the active window.
void BringToFront(const platform::Form& form);
void Minimise(const platform::Form& form);
void Restore(const platform::Form& form);
void PressCloseBox(const platform::Form& form);

}  // namespace tests

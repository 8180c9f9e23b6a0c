/*
 * Wraps a QPushButton and passes its clicks on to a replaceable handler.
 */
#include "platform/command_button.h"

#include <QPushButton>

#include "platform/to_qt.h"

namespace platform {

CommandButton::CommandButton(Control& container, Place place, const CommandButtonDesign& design)
    : Control(std::make_unique<QPushButton>(ToQt(design.Caption)), container, place) {
    auto& button = As<QPushButton>();
    button.setFont(ToQt(design.Typeface));
    button.setDefault(design.Default);
    SetBackColor(design.BackColor);
    // Click is looked up at each press, so a handler assigned after construction still runs.
    QObject::connect(&button, &QPushButton::clicked, &button, [this] { Click(); });
}

}  // namespace platform

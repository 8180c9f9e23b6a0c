#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/control.h"
#include "platform/picture.h"

namespace platform {

class Forms;

struct FormDesign {
    std::string_view Caption{};
    Size ClientSize{};
    Colour BackColor{};
    std::optional<Picture> Icon{};
    bool Maximised = false;
};

/// A top-level window. It is loaded when it is shown, and stays loaded while it is hidden.
class Form : public Control {
public:
    Form(Forms& forms, const FormDesign& design);
    ~Form();

    std::function<void()> Load = [] {};
    std::function<void()> Unloaded = [] {};
    /// The program showed the form, or the player brought it to the front.
    std::function<void()> Activate = [] {};
    /// The player pressed the close box. The form stays unless the handler unloads it.
    std::function<void()> CloseRequested = [] {};

    /// Loads the form if need be, and brings it to the front.
    void Show();
    void Unload();

    /// True for a minimised form too.
    bool Visible() const;

    /// Moves the form, with its frame, over the whole screen.
    void CoverScreen();

private:
    class View;

    Forms& forms_;
    bool maximised_;
    bool loaded_ = false;
};

}  // namespace platform

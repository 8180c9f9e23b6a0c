#pragma once

#include <memory>
#include <vector>

#include "platform/timer.h"

class QObject;
class QWidget;

namespace platform {

class Form;

/// All of the program's forms, and which of them is in front.
///
/// The desktop reports a window as activated for many reasons, and late. This class tells the one
/// that is a form's Activate, the player bringing it to the front, from all the others.
class Forms {
public:
    explicit Forms(Clock& clock);
    ~Forms();

    /// The form that was last shown or activated; none before the first is shown.
    Form* Front() const { return front_; }

    /// Unloads every form, which ends the program.
    void UnloadAll();

private:
    friend class Form;
    class Watcher;

    void Add(Form& form);
    void Remove(Form& form);
    /// The program is showing this form, so the desktop's report of that will be no news.
    void Expect(Form& form);

    bool IsFront(const QWidget& window) const;
    void WindowActivated(const QWidget& window);
    void WindowMinimised(const QWidget& window);
    void ConfirmActivation();

    std::vector<Form*> forms_;
    Form* front_ = nullptr;
    bool expectingFront_ = false;  ///< The desktop has yet to report front_ as active.
    bool focusLent_ = false;       ///< A box or list of ours was the last active window.

    // When the front form is minimised the desktop activates the one behind it, and reports the
    // two in either order.
    Timer inDoubt_;        ///< Runs while an activation waits to see whether a minimising follows.
    Timer justMinimised_;  ///< Runs while a minimising excuses the next activation.

    std::unique_ptr<QObject> watcher_;
};

}  // namespace platform

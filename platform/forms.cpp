/*
 * Follows window events across the application to decide which form is in front and when its
 * Activate handler should run. The watcher passes activations, minimisings, lost focus and clicks
 * to Forms, which updates front_ and either runs Activate at once, drops the report or starts
 * inDoubt_. A timer tick or a click on the front form then settles the wait. Form registers itself
 * through Add and Remove and announces each Show through Expect. QApplication must exist first, as
 * the event filter is installed on it.
 */
#include "platform/forms.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "platform/form.h"

namespace platform {

using namespace std::chrono_literals;

/// Listens to all of the program's windows, boxes and lists included.
class Forms::Watcher final : public QObject {
public:
    explicit Watcher(Forms& forms) : forms_(forms) {
        QApplication::instance()->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(receiver);
        if (widget == nullptr) {
            return false;
        }
        const QEvent::Type type = event->type();
        if (type == QEvent::WindowActivate && widget->isWindow()) {
            forms_.WindowActivated(*widget);
        } else if (type == QEvent::WindowStateChange && widget->isMinimized()) {
            forms_.WindowMinimised(*widget);
        } else if (type == QEvent::WindowDeactivate && forms_.IsFront(*widget)) {
            forms_.inDoubt_.SetEnabled(false);  // The focus was only passing through.
        } else if (type == QEvent::MouseButtonPress && forms_.IsFront(*widget->window())) {
            forms_.ConfirmActivation();  // A click leaves no doubt.
        }
        return false;
    }

    Forms& forms_;
};

Forms::Forms(Clock& clock)
    : inDoubt_(clock, 250ms),
      justMinimised_(clock, 1000ms),
      watcher_(std::make_unique<Watcher>(*this)) {
    inDoubt_.Tick = [this] { ConfirmActivation(); };
    justMinimised_.Tick = [this] { justMinimised_.SetEnabled(false); };
}

// watcher_ is declared last and so destroyed first, while the timers and list it uses still exist.
Forms::~Forms() = default;

void Forms::UnloadAll() {
    inDoubt_.SetEnabled(false);
    justMinimised_.SetEnabled(false);
    for (Form* form : forms_) {
        form->Unload();
    }
    // Queued, because this may be running inside a window's close event.
    QMetaObject::invokeMethod(QApplication::instance(), &QApplication::quit, Qt::QueuedConnection);
}

void Forms::Add(Form& form) {
    forms_.push_back(&form);
}

void Forms::Remove(Form& form) {
    std::erase(forms_, &form);
    if (front_ == &form) {
        // ConfirmActivation relies on front_ being set while inDoubt_ runs, so both are cleared
        // together.
        front_ = nullptr;
        expectingFront_ = false;
        inDoubt_.SetEnabled(false);
    }
}

void Forms::Expect(Form& form) {
    front_ = &form;
    expectingFront_ = QApplication::activeWindow() != &form.Widget();
    inDoubt_.SetEnabled(false);
}

bool Forms::IsFront(const QWidget& window) const {
    return front_ != nullptr && &window == &front_->Widget();
}

void Forms::WindowActivated(const QWidget& window) {
    const auto found =
        std::ranges::find(forms_, &window, [](const Form* form) { return &form->Widget(); });
    if (found == forms_.end()) {
        focusLent_ = true;
        return;
    }
    Form* const form = *found;
    // The exchange comes first so that focusLent_ is cleared whichever condition holds.
    const bool handedOver = std::exchange(focusLent_, false) || justMinimised_.Enabled() ||
                            QApplication::activeModalWidget() != nullptr;
    justMinimised_.SetEnabled(false);

    if (expectingFront_) {
        expectingFront_ = form != front_;
        return;
    }
    if (!form->Visible()) {
        return;
    }
    front_ = form;
    if (handedOver) {
        return;
    }
    if (std::ranges::count_if(forms_, &Form::Visible) > 1) {
        // If form A is minimised and B's activation comes first, front_ is already B and this wait
        // starts; A's minimising within 250 ms stops it, so B gets no Activate.
        inDoubt_.SetEnabled(true);
    } else {
        form->Activate();
    }
}

void Forms::WindowMinimised(const QWidget& window) {
    inDoubt_.SetEnabled(false);
    if (IsFront(window)) {
        expectingFront_ = false;
        // In the other order A is still front_, so the next activation within 1000 ms only moves
        // front_.
        justMinimised_.SetEnabled(true);
    }
}

void Forms::ConfirmActivation() {
    if (inDoubt_.Enabled()) {
        inDoubt_.SetEnabled(false);
        front_->Activate();
    }
}

}  // namespace platform

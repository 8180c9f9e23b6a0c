/*
 * Turns a player's actions into Qt events on a form's native window, so that focus, hit testing
 * and event handlers work as they would for real input. Most actions end in Settle, so their
 * posted consequences have been handled when they return. The form needs a native window first,
 * since windowHandle() is null without one.
 */
#include "tests/support/hands.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/to_qt.h"

namespace tests {
namespace {

QWindow* WindowOf(const platform::Form& form) {
    return form.Widget().windowHandle();
}

class ReleaseEater final : public QObject {
    bool eventFilter(QObject* /*window*/, QEvent* event) override {
        // Returning true stops the event before the window handles it; all other events pass
        // through.
        return event->type() == QEvent::MouseButtonRelease;
    }
};

}  // namespace

void Settle() {
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletions alone, so they are sent explicitly; the second pass
    // handles what they post.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QPoint Middle(const platform::Control& control) {
    const QWidget& widget = control.Widget();
    return widget.mapTo(widget.window(), widget.rect().center());
}

void Press(const platform::Form& form, QPoint at, Qt::MouseButton button) {
    QTest::mousePress(WindowOf(form), button, {}, at);
    Settle();
}

void Release(const platform::Form& form, QPoint at, Qt::MouseButton button) {
    QTest::mouseRelease(WindowOf(form), button, {}, at);
    Settle();
}

void LoseRelease(const platform::Form& form, Qt::MouseButton button) {
    // The filter lasts only for this call: Release settles while it is installed, and its
    // destruction removes it.
    ReleaseEater eater;
    WindowOf(form)->installEventFilter(&eater);
    Release(form, {1, 1}, button);
}

// Call this between a release and the next press.
void Hurry() {
    // After each release QTest moves its time on by this much, to keep clicks apart.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
}

void PressKey(const platform::Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(WindowOf(form), key, modifiers);
    Settle();
}

void Type(const platform::Form& form, std::string_view text) {
    // Splitting into UTF-32 keeps a character beyond the basic plane as one key, not two surrogate
    // halves.
    for (const char32_t character : platform::ToQt(text).toStdU32String()) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
            // sendEvent delivers at once, so an event on the stack is enough.
            QCoreApplication::sendEvent(WindowOf(form), &event);
        }
    }
    Settle();
}

void BringToFront(const platform::Form& form) {
    form.Widget().activateWindow();
    Settle();
}

void Minimise(const platform::Form& form) {
    form.Widget().setWindowState(Qt::WindowMinimized);
    Settle();
}

void Restore(const platform::Form& form) {
    form.Widget().setWindowState(Qt::WindowNoState);
    // Clearing the minimised state does not by itself ask for activation, so that is requested
    // too.
    BringToFront(form);
}

void PressCloseBox(const platform::Form& form) {
    WindowOf(form)->close();
    Settle();
}

}  // namespace tests

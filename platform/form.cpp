#include "platform/form.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <utility>

#include "platform/forms.h"
#include "platform/to_qt.h"

namespace platform {

class Form::View final : public QWidget {
public:
    explicit View(Form& form) : form_(form) {}

    /// The title bar and border, remembered because a hidden or maximised window may have none.
    QMargins Frame;

private:
    bool event(QEvent* event) override {
        if (isVisible() && windowState() == Qt::WindowNoState &&
            (event->type() == QEvent::Paint || event->type() == QEvent::WindowActivate)) {
            Frame = windowHandle()->frameMargins();
        }
        return QWidget::event(event);
    }

    /// On Windows, Qt creates an untitled window with the program's name for a title.
    void showEvent(QShowEvent* /*event*/) override { windowHandle()->setTitle(windowTitle()); }

    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        form_.CloseRequested();
    }

    /// Enter presses the default button, which Qt arranges only in dialogs.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
            return;
        }
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault()) {
                button->click();
                return;
            }
        }
    }

    Form& form_;
};

Form::Form(Forms& forms, const FormDesign& design)
    : Control(std::make_unique<View>(*this)), forms_(forms), maximised_(design.Maximised) {
    if (!design.Caption.empty()) {
        Widget().setWindowTitle(ToQt(design.Caption));
    }
    if (design.Icon) {
        QIcon icon;
        for (const double scale : {0.5, 1.0, 2.0}) {
            QPixmap pixmap = ToPixmap(*design.Icon, scale);
            pixmap.setDevicePixelRatio(1);  // An icon is chosen by its size in device pixels.
            icon.addPixmap(pixmap);
        }
        Widget().setWindowIcon(icon);
    }
    Widget().resize(ToPixels(design.ClientSize.Width), ToPixels(design.ClientSize.Height));
    SetBackColor(design.BackColor);
    forms_.Add(*this);
}

Form::~Form() {
    forms_.Remove(*this);
}

void Form::Show() {
    if (!std::exchange(loaded_, true)) {
        Load();
    }
    forms_.Expect(*this);
    Widget().setWindowState(maximised_ ? Qt::WindowMaximized : Qt::WindowNoState);
    Widget().show();
    Widget().raise();
    Widget().activateWindow();
    Activate();
}

void Form::Unload() {
    SetVisible(false);
    if (std::exchange(loaded_, false)) {
        Unloaded();
    }
}

bool Form::Visible() const {
    return Widget().isVisible();
}

void Form::CoverScreen() {
    const QRect screen = Widget().screen()->geometry();
    Widget().setWindowState(Qt::WindowNoState);
    Widget().setGeometry(screen.marginsRemoved(As<View>().Frame));
}

}  // namespace platform

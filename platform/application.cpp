#include "platform/application.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>
#include <cstdio>

#include "platform/to_qt.h"

namespace platform {
namespace {

/// Keeps Qt quiet, but for its last words when it cannot start at all.
void PrintOnlyIfFatal(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(qPrintable(text), stderr);
    }
}

/// The same look on every desktop.
class PlainStyle final : public QProxyStyle {
public:
    PlainStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 0
                   : QProxyStyle::styleHint(hint, option, widget, data);
    }

    /// A disabled button stays raised, where Fusion would flatten it.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelButtonCommand && !option->state.testFlag(State_Enabled)) {
            qDrawWinButton(painter, option->rect, option->palette, false,
                           &option->palette.button());
        } else {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }
};

QPalette SystemColours() {
    QPalette palette(ToQt(ButtonFace));
    palette.setColor(QPalette::Highlight, ToQt(Highlight));
    palette.setColor(QPalette::HighlightedText, ToQt(White));
    // Qt takes any colour that was not set one by one from the desktop's theme.
    palette.setResolveMask(~QPalette::ResolveMask{0});
    return palette;
}

}  // namespace

Application::Application(std::string_view name) : name_(name) {
    qInstallMessageHandler(PrintOnlyIfFatal);
    QApplication::setDesktopSettingsAware(false);
    QApplication::setApplicationName(ToQt(name));
    application_ = std::make_unique<QApplication>(argc_, argv_.data());

    QApplication::setStyle(new PlainStyle);
    QApplication::setPalette(SystemColours());
    QToolTip::setPalette(SystemColours());
    QApplication::setFont(ToQt(Font{}));
    QApplication::setCursorFlashTime(0);  // A steady caret lets a waiting program sleep.
    QApplication::setQuitOnLastWindowClosed(false);
    // Without a display name, even an empty one, Qt titles an untitled window after the program.
    QApplication::setApplicationDisplayName("");
}

Application::~Application() = default;

int Application::Run() {
    return QApplication::exec();
}

}  // namespace platform

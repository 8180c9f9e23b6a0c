/*
 * Sends input through the xdotool command, reads pixels off the primary screen and polls until a
 * condition holds, so that a test can work a separate program from outside.
 */
#include "tests/desktop/desktop.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <stdexcept>
#include <thread>

namespace tests {

using namespace std::chrono_literals;

QString Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    // Also false when xdotool could not be started or runs past Qt's default of 30 seconds.
    if (!xdotool.waitForFinished()) {
        throw std::runtime_error("xdotool: " + xdotool.errorString().toStdString());
    }
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

QImage Screenshot(quintptr window, const QRect& area) {
    QScreen& screen = *QGuiApplication::primaryScreen();
    return screen.grabWindow(window, area.x(), area.y(), area.width(), area.height()).toImage();
}

void Await(const std::string& what, const std::function<bool()>& isSo) {
    const QDeadlineTimer patience(1min);
    while (!isSo()) {
        if (patience.hasExpired()) {
            throw std::runtime_error("Waited in vain for " + what);
        }
        std::this_thread::sleep_for(500us);
    }
}

Launched::Launched(const QString& program) {
    setProcessChannelMode(MergedChannels);
    start(program, {});
}

Launched::~Launched() {
    // Waiting after the kill lets the process end before the QProcess base is destroyed.
    kill();
    waitForFinished();
}

}  // namespace tests

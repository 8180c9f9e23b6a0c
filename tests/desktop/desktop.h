// The X11 desktop of scripts/on-a-desktop.sh, from outside the programs on it.
#pragma once

#include <QImage>
#include <QProcess>
#include <functional>
#include <string>

namespace tests {

/// Runs xdotool and returns what it prints.
QString Xdotool(const QStringList& arguments);

/// What the screen shows in an area of a window; window 0 is the whole screen.
QImage Screenshot(quintptr window = 0, const QRect& area = {0, 0, -1, -1});

/// Returns as soon as something is so. Throws if it is not within a minute.
void Await(const std::string& what, const std::function<bool()>& isSo);

/// A running program, which does not outlive this object.
class Launched : public QProcess {
public:
    explicit Launched(const QString& program);
    ~Launched() override;
};

}  // namespace tests

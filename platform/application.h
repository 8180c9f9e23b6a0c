#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

class QApplication;

namespace platform {

/// The connection to the desktop and the message loop. It outlives all else in this layer.
class Application {
public:
    explicit Application(std::string_view name);
    ~Application();

    /// Handles events until the forms are unloaded, and returns the exit status.
    static int Run();

private:
    // Qt would act on options in the real command line, so it is given only the name.
    std::string name_;
    int argc_ = 1;
    std::array<char*, 2> argv_{name_.data(), nullptr};
    std::unique_ptr<QApplication> application_;
};

}  // namespace platform

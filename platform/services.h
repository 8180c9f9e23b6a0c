#pragma once

#include "platform/boxes.h"
#include "platform/forms.h"
#include "platform/random.h"
#include "platform/timer.h"

namespace platform {

/// All that a screen needs from the world outside its own controls.
struct Services {
    Forms& forms;
    Boxes& boxes;
    Clock& clock;
    Random& random;
};

}  // namespace platform

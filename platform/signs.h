// The icons of the message boxes. Qt's own are bitmaps, which blur on a scaled display.
#pragma once

#include <optional>

#include "platform/boxes.h"
#include "platform/picture.h"

namespace platform {

/// The picture of an icon; none for Icon::None.
std::optional<Picture> Sign(Icon icon);

}  // namespace platform

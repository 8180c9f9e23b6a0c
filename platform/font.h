#pragma once

#include <string_view>

namespace platform {

/// A font. A point is 20 twips, whatever the desktop's own text size.
struct Font {
    std::string_view Name = "Arial";
    double Points = 9.75;
    bool Bold = false;
};

enum class Alignment { Left, Centre };

}  // namespace platform

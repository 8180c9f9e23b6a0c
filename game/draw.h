#pragma once

namespace game {

/// A random number in [0, 1). The rules never make one: each is handed in.
using Draw = double;

/// The number from first to last that a draw picks, each with the same chance.
constexpr int Pick(int first, int last, Draw draw) {
    return first + static_cast<int>(draw * (last - first + 1));
}

}  // namespace game

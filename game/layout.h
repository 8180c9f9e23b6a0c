// Laying a puzzle on the board.
#pragma once

#include <span>
#include <string_view>

#include "game/quorl.h"

namespace game {

/// Leaves every cell outside the puzzle, and blank.
void ClearBoard(Quorl& quorl);

/// Lays puzzle number PuzzleIndex of the list on a fresh board, its letters hidden.
/// Throws, and changes nothing, if there is no such puzzle (std::out_of_range) or if it is not
/// words between single blanks that fit the board (std::invalid_argument).
void LoadPuzzle(Quorl& quorl, std::span<const std::string_view> list);

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/numbered.h"

namespace game {

inline constexpr int MaxPlayers = 3;
inline constexpr int BoardRows = 4;
inline constexpr int BoardColumns = 12;
inline constexpr int CellCount = BoardRows * BoardColumns;

using Dollars = std::int64_t;

/// One square of the board, as the players see it.
struct Cell {
    enum class Face { Outside, Hidden, Revealed };

    Face Shows = Face::Outside;
    char Letter = 0;  ///< Only a revealed cell has one.

    bool operator==(const Cell&) const = default;
};

/// The whole state of a game. The rules are the free functions of this folder that act on it.
struct Quorl {
    // The players.
    int NumPlayers = 0;  ///< 0 until the first game is set up.
    int CurPlayer = 0;   ///< Whose turn it is, 1 to NumPlayers.
    /// By stand, until the bonus round ranks them. The scores stay with the stands.
    Numbered<std::string, MaxPlayers> PlayerName;
    Numbered<Dollars, MaxPlayers> PlayerScore;

    // The puzzle.
    int SkillLevel = 0;   ///< 1 Novice, 2 Intermediate, 3 Advanced.
    int Category = 0;     ///< The main round's, a number in Categories.
    int PuzzleIndex = 0;  ///< The puzzle's number in its list.
    std::string PuzzleText;
    std::string PuzzleLetters;        ///< PuzzleText without its blanks.
    std::vector<int> LetterCell;      ///< The cell of each character of PuzzleLetters.
    Numbered<Cell, CellCount> Board;  ///< Row by row, from the top left.

    // The spinner.
    bool HasSpun = false;  ///< A letter is due before the next spin.
    int SpinFrame = 0;     ///< The frame that the next tick shows; 15 before the wrap tick.
    int SpinInterval = 0;  ///< Milliseconds until the next tick.
    int SpinStep = 0;      ///< What each tick adds to SpinInterval.

    // The bonus round.
    bool BonusRound = false;
    int Countdown = 0;

    bool IsSetUp() const { return NumPlayers > 0; }
    std::size_t LetterCount() const { return LetterCell.size(); }
};

}  // namespace game

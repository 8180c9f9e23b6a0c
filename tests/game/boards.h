// Boards as text, and games in a chosen state.
#pragma once

#include <array>
#include <string>

#include "game/layout.h"
#include "game/setup.h"

namespace game {

/// The rows with '|' between them and their ends trimmed; a hidden cell is '_'.
inline std::string BoardText(const Quorl& quorl) {
    std::string text;
    for (int number = 1; number <= CellCount; ++number) {
        const Cell& cell = quorl.Board[number];
        const char blank = cell.Shows == Cell::Face::Hidden ? '_' : ' ';
        text += cell.Shows == Cell::Face::Revealed ? cell.Letter : blank;
        if (number % BoardColumns == 0) {
            text.erase(text.find_last_not_of(' ') + 1);
            text += number < CellCount ? "|" : "";
        }
    }
    return text;
}

inline void Lay(Quorl& quorl, std::string_view text) {
    quorl.PuzzleIndex = 1;
    LoadPuzzle(quorl, std::array{text});
}

inline Quorl GameWith(std::string_view text, int players = 1) {
    Quorl quorl;
    ResetGame(quorl, players, 1);
    Lay(quorl, text);
    return quorl;
}

}  // namespace game

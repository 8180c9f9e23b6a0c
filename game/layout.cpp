#include "game/layout.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

/// The text of each layout row: its words, with one blank between two of them.
using Rows = std::vector<std::string>;

std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t TextPos = 0; TextPos <= text.size(); TextPos += words.back().size() + 1) {
        words.push_back(text.substr(TextPos, text.find(' ', TextPos) - TextPos));
    }
    return words;
}

void Append(std::string& row, std::string_view word) {
    row.append(row.empty() ? "" : " ").append(word);
}

/// The board's own rule: cut the text every twelve characters, and give each word to the row in
/// which it ends. The blank behind a word counts as its end.
Rows RowsByWordEnd(std::string_view text) {
    Rows RowWords((text.size() - 1) / BoardColumns + 1);
    std::size_t WordEnd = 0;
    for (const std::string_view word : SplitAtBlanks(text)) {
        WordEnd = std::min(WordEnd + word.size() + 1, text.size());
        Append(RowWords[(WordEnd - 1) / BoardColumns], word);
    }
    return RowWords;
}

/// Plain word wrap, for a text that overfills a row by the board's own rule.
Rows RowsByWrapping(std::string_view text) {
    Rows rows;
    for (const std::string_view word : SplitAtBlanks(text)) {
        if (rows.empty() || rows.back().size() + 1 + word.size() > BoardColumns) {
            rows.emplace_back();
        }
        Append(rows.back(), word);
    }
    return rows;
}

bool Fit(const Rows& rows) {
    return rows.size() <= BoardRows &&
           std::ranges::all_of(rows, [](const auto& row) { return row.size() <= BoardColumns; });
}

Rows Arrange(std::string_view text) {
    const std::string puzzle = "The puzzle \"" + std::string(text) + '"';
    if (std::ranges::any_of(SplitAtBlanks(text), [](auto word) { return word.empty(); })) {
        throw std::invalid_argument(puzzle + " is not words between single blanks");
    }
    for (const Rows& rows : {RowsByWordEnd(text), RowsByWrapping(text)}) {
        if (Fit(rows)) {
            return rows;
        }
    }
    throw std::invalid_argument(puzzle + " does not fit the board");
}

}  // namespace

void ClearBoard(Quorl& quorl) {
    quorl.Board = {};
}

void LoadPuzzle(Quorl& quorl, std::span<const std::string_view> list) {
    const auto index = static_cast<std::size_t>(quorl.PuzzleIndex - 1);
    if (index >= list.size()) {
        throw std::out_of_range("There is no puzzle " + std::to_string(quorl.PuzzleIndex));
    }
    const Rows rows = Arrange(list[index]);

    ClearBoard(quorl);
    quorl.PuzzleText = list[index];
    quorl.PuzzleLetters.clear();
    quorl.LetterCell.clear();

    // A short puzzle lies in the middle of the board.
    int StartCell = rows.size() <= 2 ? BoardColumns + 1 : 1;
    for (const std::string& row : rows) {
        int cell = StartCell;
        for (const char character : row) {
            if (character != ' ') {
                quorl.Board[cell].Shows = Cell::Face::Hidden;
                quorl.PuzzleLetters.push_back(character);
                quorl.LetterCell.push_back(cell);
            }
            ++cell;
        }
        StartCell += BoardColumns;
    }
}

}  // namespace game

/*
 * Uncovers letters and checks guesses. The revealing functions walk PuzzleLetters and pass a
 * position to Show, which finds its board cell through LetterCell, so those two must stay the same
 * length and order.
 */
#include "game/puzzle.h"

#include <algorithm>

namespace game {
namespace {

/// Not std::toupper, whose answer depends on the locale.
char Capital(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                                : character;
}

void Show(Quorl& quorl, std::size_t position, char letter) {
    quorl.Board[quorl.LetterCell[position]] = {Cell::Face::Revealed, letter};
}

}  // namespace

int Reveal(Quorl& quorl, char character) {
    int count = 0;
    for (std::size_t i = 0; i < quorl.LetterCount(); ++i) {
        if (quorl.PuzzleLetters[i] == character) {
            Show(quorl, i, character);
            // Letters already showing count too, so a repeated call returns the same number.
            ++count;
        }
    }
    return count;
}

void RevealAsCapitals(Quorl& quorl, std::string_view letters) {
    for (std::size_t i = 0; i < quorl.LetterCount(); ++i) {
        const char capital = Capital(quorl.PuzzleLetters[i]);
        // Both sides are capitalised: "RSTLNE" uncovers L, E, N, E and R in "Blender".
        if (std::ranges::find(letters, capital, Capital) != letters.end()) {
            Show(quorl, i, capital);
        }
    }
}

void RevealAll(Quorl& quorl) {
    for (std::size_t i = 0; i < quorl.LetterCount(); ++i) {
        Show(quorl, i, quorl.PuzzleLetters[i]);
    }
}

bool IsSolution(const Quorl& quorl, std::string_view guess) {
    // Without the first test, an empty guess would equal the empty text before any game.
    return quorl.IsSetUp() && std::ranges::equal(guess, quorl.PuzzleText, {}, Capital, Capital);
}

}  // namespace game

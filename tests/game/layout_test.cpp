/*
 * Checks how a puzzle's text is laid on the board of four rows by twelve columns. LoadPuzzle picks
 * the text by the 1-based PuzzleIndex, spreads its words over the rows and records each letter
 * with its cell. BoardText then turns the board into a string, with hidden cells as '_', which the
 * tests compare. A text that cannot be laid throws and leaves the earlier puzzle in place.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/puzzle.h"
#include "game/tables.h"
#include "tests/game/boards.h"

namespace game {
namespace {

// Takes a copy, so the caller's board stays hidden.
std::string Solved(Quorl quorl) {
    RevealAll(quorl);
    return BoardText(quorl);
}

TEST(Layout, EveryBuiltInPuzzleLiesInItsCells) {
    const std::vector<std::string> expected{
        "TO BE OR|NOT TO BE IS|THE QUESTION|",  // Plain word wrap would differ here
        "LIKE A HOT|KNIFE THRU|BUTTER|",
        "|HIT THE|ROAD JACK|",  // and here.
        "LET THE CAT|OUT OF THE|BAG|",
        "|CLEAR AS|GLASS|",
        "|HUNGRY LIKE|A HORSE|",
        "FASTER THAN|A SPEEDING|BULLET|",
        "STICK IT|WHERE THE|SUN DON'T|SHINE",  // This one has to be wrapped.
        "PENNY SAVED|IS A PENNY|EARNED|",
        "|SALESMAN||",
        "|MICHAEL|ANGELO|",
        "|SOFTWARE|DEVELOPER|",
        "|CALVIN KLEIN||",
        "|ABRAHAM|LINCOLN|",
        "|JOAN OF ARC||",
        "|QUEEN|ELIZABETH|",
        "|CHRISTOPHER|COLUMBUS|",
        "|ALBERT|EINSTIEN|",
        "|FRANCE||",
        "|VENICE||",
        "|MOUNT|EVEREST|",
        "|UNIVERSAL|STUDIOS|",
        "|GRAND CANYON||",
        "|THE ALAMO||",
        "|VATICAN CITY||",
        "|WASHINGTON|MONUMENT|",
        "YELLOWSTONE|NATIONAL|PARK|",
        "|CHICKEN||",
        "|PIZZA||",
        "|CHILI||",
        "|MEXICAN RICE||",
        "|RASPBERRY|CHEESECAKE|",
        "|NEW YORK|STRIP|",
        "|STUFFED|FLOUNDER|",
        "|ESCARGOT||",
        "|OYSTERS||",
    };
    std::vector<std::string> boards;
    Quorl quorl;  // One for all, so that anything a puzzle leaves behind shows in the next.
    for (const PuzzleCategory& category : Categories.Items) {
        // The game's own index is the loop counter, since LoadPuzzle reads it to choose the text.
        for (quorl.PuzzleIndex = 1; quorl.PuzzleIndex <= 9; ++quorl.PuzzleIndex) {
            LoadPuzzle(quorl, category.List);
            boards.push_back(Solved(quorl));
        }
    }
    EXPECT_THAT(boards, testing::ElementsAreArray(expected));
}

TEST(Layout, HidesTheLettersAndMapsThemToTheirCells) {
    const Quorl quorl = GameWith("HIT THE ROAD JACK");
    EXPECT_EQ(BoardText(quorl), "|___ ___|____ ____|");
    EXPECT_EQ(quorl.PuzzleLetters, "HITTHEROADJACK");
    // Row 2 starts at cell 13 and row 3 at cell 25. The blanks at cells 16 and 29 get no entry, so
    // the letters skip from 15 to 17 and from 28 to 30.
    EXPECT_EQ(quorl.LetterCell,
              (std::vector{13, 14, 15, 17, 18, 19, 25, 26, 27, 28, 30, 31, 32, 33}));
}

TEST(Layout, TakesTextsAtTheLimits) {
    EXPECT_EQ(Solved(GameWith("A")), "|A||");
    EXPECT_EQ(Solved(GameWith("VITAMIN C")), "|VITAMIN C||");
    // Four words of twelve letters fill all 48 cells; a blank where a row ends takes up no cell.
    EXPECT_EQ(Solved(GameWith("AAAAAAAAAAAA BBBBBBBBBBBB CCCCCCCCCCCC DDDDDDDDDDDD")),
              "AAAAAAAAAAAA|BBBBBBBBBBBB|CCCCCCCCCCCC|DDDDDDDDDDDD");
}

TEST(Layout, RefusesWhatItCannotLayAndKeepsTheBoard) {
    Quorl quorl = GameWith("PIZZA");
    // Gives the board a half-revealed state, which a refused text must not disturb.
    Reveal(quorl, 'Z');
    // The last two fail on size: 13 letters exceed a row of 12, and two words of seven need 15
    // cells with their blank, so five such words would take five rows.
    for (const char* text : {"", " LEADING", "TRAILING ", "TWO  BLANKS", "THIRTEENCHARS",
                             "SEVENAA SEVENBB SEVENCC SEVENDD SEVENEE"}) {
        EXPECT_THROW(Lay(quorl, text), std::invalid_argument) << text;
    }
    // The list has four puzzles counted from 1, so these are the nearest indexes outside it.
    for (const int index : {0, 5}) {
        quorl.PuzzleIndex = index;
        EXPECT_THROW(LoadPuzzle(quorl, BonusList.Items), std::out_of_range) << index;
    }
    EXPECT_EQ(BoardText(quorl), "|__ZZ_||");
    EXPECT_EQ(quorl.PuzzleText, "PIZZA");
    EXPECT_EQ(Solved(quorl), "|PIZZA||");
}

}  // namespace
}  // namespace game

// Plays the shipped program with real mouse and key events, knowing only what the screen shows.
#include "tests/desktop/desktop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <algorithm>
#include <cctype>
#include <iostream>

#include "game/layout.h"
#include "game/tables.h"

namespace tests {
namespace {

// Places in the windows, in pixels.
constexpr QPoint Spin(422, 300);
constexpr QPoint SpinsEdge(389, 300);  // Black while the button is pressed.
constexpr QPoint Solve(500, 300);
constexpr QPoint SelectLetter(620, 290);
constexpr QPoint StartNewGame(440, 420);
constexpr QPoint SolvePuzzle(570, 420);
constexpr QPoint Exit(700, 420);
constexpr QPoint SolveEntry(760, 375);
constexpr QPoint BoardsCorner(10, 100);
constexpr QPoint PlayersList(270, 276);
constexpr QPoint SkillList(460, 276);
constexpr QPoint StartGame(375, 396);
constexpr QPoint Title(121, 84);
constexpr QPoint SetUpPanel(180, 400);

constexpr QRgb BoardGreen = qRgb(0, 136, 0);
constexpr QRgb Magenta = qRgb(255, 0, 255);
constexpr QRgb Black = qRgb(0, 0, 0);

// The stands are 232 pixels apart, so players 1, 2 and 3 give x = 78, 310 and 542. The test
// expects magenta there on that player's turn and black where the game has no such player.
QPoint ScoreOf(int player) {
    return {78 + 232 * (player - 1), 508};
}

// Takes capitals. Multiplying before dividing keeps the rounding from building up along the strip:
// 'X' is 23 letters on, 23 * 400 / 15 = 613, which gives x = 673.
QPoint StripCell(char letter) {
    return {60 + (letter - 'A') * 400 / 15, 5};
}

/// The puzzle's cells: '_' for a hidden one and '#' for one whose letter is among those revealed.
std::string Shape(std::string_view puzzle, std::string_view revealed) {
    game::Quorl quorl;
    quorl.PuzzleIndex = 1;
    game::LoadPuzzle(quorl, std::array{puzzle});
    std::string shape(game::CellCount, ' ');
    for (std::size_t i = 0; i < quorl.LetterCount(); ++i) {
        // Bonus puzzles contain small letters, while the revealed ones are given as capitals.
        const auto capital = static_cast<char>(std::toupper(quorl.PuzzleLetters[i]));
        // LetterCell counts from 1, the string from 0. Cells without a letter keep their blank.
        shape.at(static_cast<std::size_t>(quorl.LetterCell[i] - 1)) =
            revealed.find(capital) == std::string_view::npos ? '_' : '#';
    }
    return shape;
}

class Desktop : public testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so a program that has not ended by itself
    // is still on the screen.
    void TearDown() override {
        if (HasFailure()) {
            const QString file = QDir().absoluteFilePath("desktop-failure.png");
            Screenshot().save(file);
            std::cout << "The screen is kept in " << file.toStdString() << '\n';
        }
    }

    /// Waits until a window of this title, other than the last one waited for, has the keyboard.
    void AwaitWindow(const QString& title) {
        // Passing over window_ keeps a box that is still closing from being taken for the next
        // one. Waiting twice in a row for the same window would therefore time out.
        Await("the window \"" + title.toStdString() + '"', [&] {
            const QString active = Xdotool({"getactivewindow"});
            // The active window must also hold the input focus, or keys sent next could go
            // elsewhere. The chained call prints the name and the process id on two lines; with an
            // empty title, both sides of the comparison are trimmed down to the id alone.
            if (active.isEmpty() || active == window_ || Xdotool({"getwindowfocus"}) != active ||
                Xdotool({"getwindowname", active, "getwindowpid", active}) !=
                    QString("%1\n%2").arg(title).arg(program_.processId()).trimmed()) {
                return false;
            }
            // From here on, Look and Click refer to this window.
            window_ = active;
            return true;
        });
    }

    void AwaitGameScreen() {
        AwaitWindow("");
        AwaitColour("the board", BoardsCorner, BoardGreen);
    }

    void AwaitStartScreen() {
        AwaitWindow("Brevalon");
        AwaitColour("the set-up panel", SetUpPanel, qRgb(128, 128, 128));
    }

    /// What the screen shows where the window is.
    QImage Look() const { return Screenshot(window_.toULongLong(), {0, 0, 792, 573}); }

    void AwaitColour(const std::string& what, QPoint at, QRgb colour) const {
        Await(what, [&] { return Look().pixel(at) == colour; });
    }

    std::string ShapeOnTheBoard() const {
        const QImage look = Look();
        std::string shape;
        for (int cell = 0; cell < game::CellCount; ++cell) {
            // Samples one pixel in each cell, twelve cells to a row: cell 13 is column 1 of row 1,
            // at (152, 80).
            const QRgb colour = look.pixel(104 + 48 * (cell % 12), 32 + 48 * (cell / 12));
            shape += colour == qRgb(212, 208, 200)   ? '_'
                     : colour == qRgb(255, 255, 255) ? '#'
                                                     : ' ';
        }
        return shape;
    }

    /// Waits until the board has the shape of one of the puzzles, and returns that puzzle.
    std::string_view Recognise(std::span<const std::string_view> puzzles,
                               std::string_view revealed) const {
        auto found = puzzles.end();
        Await("a known shape with \"" + std::string(revealed) + "\" revealed", [&] {
            found = std::ranges::find(puzzles, ShapeOnTheBoard(),
                                      [&](auto puzzle) { return Shape(puzzle, revealed); });
            return found != puzzles.end();
        });
        // Await throws when nothing matches, so this is not the end. The view returned refers to
        // the puzzle's text and not to the list, so callers may pass a temporary list.
        return *found;
    }

    void Click(QPoint at) const {
        Xdotool({"mousemove", "--window", window_, QString::number(at.x()), QString::number(at.y()),
                 "click", "1"});
    }

    static void Key(const QString& key) { Xdotool({"key", key}); }

    static void Type(std::string_view text) {
        Xdotool({"type", QString::fromUtf8(text.data(), std::ssize(text)).toLower()});
    }

    void CloseBox(const QString& title, std::string_view typed = {}) {
        // Without this wait the text would go to the window that had the keyboard before.
        AwaitWindow(title);
        Type(typed);
        Key("Return");
    }

    /// Opens a list with the mouse and chooses an entry with the keys.
    void Choose(QPoint list, int entry) const {
        // The open list covers this pixel, and the old colour comes back when it closes.
        const QPoint underTheList = list + QPoint(0, 25);
        const QRgb closed = Look().pixel(underTheList);
        Click(list);
        Await("the list to open", [&] { return Look().pixel(underTheList) != closed; });
        // Counts steps down from the entry selected now, not from the top of the list.
        for (int i = 0; i < entry; ++i) {
            Key("Down");
        }
        Key("Return");
        AwaitColour("the list to close", underTheList, closed);
    }

    void SpinAndPick(char letter) const {
        Click(Spin);
        // The press has to be seen first; otherwise the wait for the black to go could succeed
        // before the spin has begun.
        AwaitColour("the spin to start", SpinsEdge, Black);
        Await("the spin to stop", [&] { return Look().pixel(SpinsEdge) != Black; });
        Click(StripCell(letter));
        Click(SelectLetter);
    }

    void OpenSolveEntry() const {
        Click(Solve);
        AwaitColour("the solve entry", SolveEntry, qRgb(0, 255, 255));
    }

    // Starts the program as the fixture is built, so each test plays its own process.
    Launched program_{GAME_PROGRAM};
    QString window_;
};

std::vector<std::string_view> PuzzlesOfLevel(std::size_t level) {
    std::vector<std::string_view> puzzles;
    for (const game::PuzzleCategory& category : game::Categories.Items) {
        // A category lists three puzzles a level, in order of level: level 3 takes entries 6 to 8,
        // counted from 0.
        std::ranges::copy(category.List.subspan(3 * (level - 1), 3), std::back_inserter(puzzles));
    }
    return puzzles;
}

TEST_F(Desktop, TheShippedProgramPlays) {
    AwaitGameScreen();
    Click(SelectLetter);  // Its box opens during the press, and must not leave the mouse stuck.
    CloseBox("Error:");
    AwaitGameScreen();

    // A window that the player has maximised must still come back with its title bar on screen.
    Xdotool({"mousemove", "--window", window_, "--", "200", "-10", "click", "--repeat", "2",
             "--delay", "1", "1"});
    // BoardsCorner is used here as a place on the whole screen, not in the window.
    Await("the window to be maximised",
          [] { return Screenshot().pixel(BoardsCorner) == BoardGreen; });

    // Two players at Advanced, where no two puzzles have the same shape.
    Click(StartNewGame);
    AwaitStartScreen();
    Choose(PlayersList, 1);
    Choose(SkillList, 2);
    Click(StartGame);
    CloseBox("Player Entry", "ann");
    CloseBox("Player Entry", "bob");
    AwaitGameScreen();
    const std::string_view puzzle = Recognise(PuzzlesOfLevel(3), "");
    AwaitColour("player 1's turn", ScoreOf(1), Magenta);
    EXPECT_EQ(Look().pixel(ScoreOf(3)), Black);
    EXPECT_NE(Screenshot().pixel(10, 5), BoardGreen) << "the title bar is off the screen";

    SpinAndPick('X');  // It is in no Advanced puzzle.
    AwaitColour("player 2's turn", ScoreOf(2), Magenta);
    // A strip of 100 by 16 pixels from (310, 500). The score is followed as a picture, so a change
    // from this first look counts as scoring.
    const QRect score(ScoreOf(2) - QPoint(0, 8), QSize(100, 16));
    const QImage nothingScored = Look().copy(score);
    SpinAndPick(puzzle.front());
    Recognise(std::array{puzzle}, puzzle.substr(0, 1));
    Await("player 2 to score", [&] { return Look().copy(score) != nothingScored; });
    EXPECT_EQ(Look().pixel(ScoreOf(2)), Magenta);

    OpenSolveEntry();
    Type(puzzle);
    Click(SolvePuzzle);
    for (const char* title : {"Brevalon", "Solve Bonus", "Bonus Round", "Brevalon"}) {
        CloseBox(title);
    }

    AwaitGameScreen();
    const std::string_view bonus = Recognise(game::BonusList.Items, "RSTLNE");
    // Seven letters are typed but only six are expected to show: an A on the board would spoil the
    // match for Rabbi or Bathroom.
    Type("bcdqxza");
    Click(SelectLetter);
    Recognise(std::array{bonus}, "RSTLNEBCDQXZ");
    Type(bonus);
    Click(SolvePuzzle);
    CloseBox("Brevalon");

    // A second game, with the lists back at one player and Novice.
    AwaitStartScreen();
    // Return alone starts the game with the lists as they stand.
    Key("Return");
    CloseBox("Player Entry", "cy");
    AwaitGameScreen();
    const std::string_view second = Recognise(PuzzlesOfLevel(1), "");
    EXPECT_EQ(Look().pixel(ScoreOf(2)), Black);

    const QString gameWindow = window_;
    // With the game window gone, the start screen must get the keyboard and draw its title anew;
    // the board must later come back with the same puzzle, still hidden.
    Xdotool({"windowminimize", gameWindow});
    AwaitStartScreen();
    AwaitColour("the title to be drawn again", Title, qRgb(0, 255, 0));
    Xdotool({"windowactivate", gameWindow});
    AwaitGameScreen();
    Recognise(std::array{second}, "");
    OpenSolveEntry();

    Click(Exit);
    // The exit status and code mean something only once the process has ended, so a failure stops
    // the test here.
    ASSERT_TRUE(program_.waitForFinished());
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 0);
    // Launched merges the channels, so this covers standard output and standard error alike.
    EXPECT_EQ(program_.readAll().toStdString(), "") << "it logs nothing";
}

}  // namespace
}  // namespace tests

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    // Screenshot needs the primary screen, which Qt provides only while an application object
    // exists.
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

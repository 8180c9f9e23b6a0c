#pragma once

#include <map>

#include "screens/program.h"
#include "tests/support/eyes.h"
#include "tests/support/fakes.h"
#include "tests/support/hands.h"

namespace tests {

/// One run of the real program under scripted boxes, clock and draws, and the moves of its players.
struct Sitting {
    Sitting() { Settle(); }

    ManualClock clock;
    ChosenDraws random;
    ScriptedBoxes boxes;
    platform::Forms forms{clock};
    screens::Program program{{forms, boxes, clock, random}};
    screens::GameForm& play = program.frmQuorl;
    screens::StartForm& start = program.frmQuorlMain;

    // Spins by their step.
    static constexpr int For300 = 20;
    static constexpr int For900 = 19;
    static constexpr int For2500 = 17;
    static constexpr int Longest = 5;

    void Click(const platform::Control& control, Qt::MouseButton button = Qt::LeftButton);

    /// From either screen to a Novice game of "HIT THE ROAD JACK".
    void StartGame(const std::deque<std::string>& names);
    void StartSpin(int step);
    void Spin(int step);
    void Pick(char letter);
    /// Types over the solve entry and presses Solve Puzzle.
    void Answer(std::string_view text);
    void Guess(std::string_view text);
    /// Solves StartGame's puzzle. The bonus puzzle is "Blender" unless another is drawn.
    void ReachBonusRound(double draw = 0.25);

    /// The cells that are not green, in board order; a hidden one is '_'.
    std::string Board() const;
    /// The visible scores, with a '*' before the magenta one.
    std::string Scores() const;
    /// The spinner frame that the screen shows, or 0.
    int Frame() const;
    /// How many pixels right and down of its place at start-up a turn's button is.
    QPoint Offset(const platform::Image& button) const;

private:
    std::map<const platform::Image*, QPoint> places_{{&play.imgSpin, Middle(play.imgSpin)},
                                                     {&play.imgSolve, Middle(play.imgSolve)},
                                                     {&play.imgLetter, Middle(play.imgLetter)}};
};

inline constexpr QPoint AtRest(0, 0);
inline constexpr QPoint Pressed(3, 3);

}  // namespace tests

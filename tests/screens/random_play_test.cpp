// Random play through the real screens, watched by a referee who keeps a tally of their own.
// BREVALON_SEED and BREVALON_ACTIONS choose another run than the usual one.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <iostream>
#include <random>
#include <set>

#include "tests/screens/playing.h"

namespace tests {
namespace {

using Phases = std::set<std::string>;

// The buttons that can be held down, walked through when some of them have to come up.
constexpr std::array MouseButtons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

/// Follows one sitting from what it shows, and checks it after every step.
class Referee {
public:
    // Keeps references, so the sitting and the set must outlive the referee. The set is shared by
    // all sittings of a run and gathers what they reached.
    Referee(Sitting& sitting, Phases& reached) : at_(sitting), reached_(reached) {}

    /// A letter has left the strip while this frame was on show.
    void LetterTaken(char letter, int frame) {
        const auto count = std::ranges::count(at_.program.quorl.PuzzleText, letter);
        // The tally is empty until a first game asks for names. Before that the puzzle is empty
        // too, so the letter counts as a miss and the wrap below sets the turn back to 0.
        reached_.insert(tally_.empty() ? "letter before a game" : count > 0 ? "hit" : "miss");
        EXPECT_EQ(taken_.find(letter), std::string::npos) << "a letter was taken twice";
        taken_ += letter;
        // A hit pays the wedge for each place, so two T's at 900 add 1800, and the turn stays. A
        // miss moves the turn on, and past the last player it returns to the first.
        if (count > 0) {
            tally_.at(turn_) += count * game::WedgeValue[frame];
        } else if (++turn_ >= tally_.size()) {
            turn_ = 0;
        }
    }

    // Boxes are heard first because they can start a game or pay a bonus, and the scores on show
    // already include that.
    void Check(bool leftButtonHeld) {
        for (const Message& message : at_.boxes.Take()) {
            Hear(message.Text);
        }
        CheckScores();
        CheckBoard();
        CheckButtons(leftButtonHeld);
        CheckWayOn();
        const int count = std::stoi(TextOf(at_.play.lblCnt));
        EXPECT_TRUE(count >= 0 && count <= 10) << count;
    }

private:
    // Recognises a message by a fragment of its text, notes the fragment as reached and changes
    // the tally to match.
    void Hear(const std::string& text) {
        const auto says = [&](const char* words) {
            const bool said = text.find(words) != std::string::npos;
            if (said) {
                reached_.insert(words);
            }
            return said;
        };
        // The first name prompt marks a new game, so everything from the old one is dropped. Each
        // later prompt adds one player.
        if (says("player 1:")) {
            tally_ = {0};
            turn_ = 0;
            taken_.clear();
            bonusRound_ = timedOut_ = false;
        } else if (says("player 2:") || says("player 3:")) {
            tally_.push_back(0);
        } else if (says("added bonus")) {
            // exchange() sets the flag and returns its old value, so a second bonus within one
            // game fails. The 1000 goes to the player whose turn it is, who may not be the one to
            // play the bonus round.
            EXPECT_FALSE(std::exchange(bonusRound_, true)) << "a second bonus round";
            tally_.at(turn_) += 1000;
        } else if (says("time has expired")) {
            EXPECT_FALSE(std::exchange(timedOut_, true)) << "a second time-out";
        } else {
            // These leave the tally alone and are just noted. The last fragment tells a bonus win
            // from a solved main puzzle, whose message ends at "correctly".
            std::ranges::for_each(std::array{"Must select", "must spin", "already been chosen",
                                             "Sorry", "correctly.  Select"},
                                  says);
        }
    }

    void CheckScores() const {
        std::string expected;
        for (std::size_t player = 0; player < tally_.size(); ++player) {
            // Scores of 1800 and 0 with the turn at the first player give " *1800 0", and the
            // leading space is cut off below. With no players there is nothing to cut, and
            // substr(1) would throw.
            expected += player == turn_ ? " *" : " ";
            expected += std::to_string(tally_[player]);
        }
        EXPECT_EQ(at_.Scores(), tally_.empty() ? "0 0 0" : expected.substr(1));
    }

    void CheckBoard() const {
        std::string letters = at_.program.quorl.PuzzleText;
        std::erase(letters, ' ');
        const std::string board = at_.Board();
        // The loop indexes both strings, so a difference in length has to end the check here.
        ASSERT_EQ(board.size(), letters.size()) << board;
        for (std::size_t i = 0; i < board.size(); ++i) {
            const bool taken = taken_.find(letters[i]) != std::string::npos;
            EXPECT_TRUE(board[i] == '_' || std::toupper(board[i]) == std::toupper(letters[i]));
            // In the main round a letter is on show exactly when it has been taken. The bonus
            // round also uncovers letters that never passed through LetterTaken, so there an open
            // place just has to hold the right letter.
            EXPECT_TRUE(bonusRound_ || taken == (board[i] != '_')) << board << " after " << taken_;
        }
    }

    // The spin button is down exactly as long as the wheel turns. The other two may be down only
    // while the left button is held, and no letter can be selected during the count.
    void CheckButtons(bool leftButtonHeld) const {
        const screens::GameForm& play = at_.play;
        EXPECT_EQ(at_.Offset(play.imgSpin), play.Timer1.Enabled() ? Pressed : AtRest);
        for (const platform::Image* button : {&play.imgSolve, &play.imgLetter}) {
            const QPoint offset = at_.Offset(*button);
            EXPECT_TRUE(offset == AtRest || (offset == Pressed && leftButtonHeld));
        }
        EXPECT_FALSE(play.tmrCntDwn.Enabled() && Usable(play.imgLetter));
    }

    // Makes sure the player is never stuck. With the game hidden, the start button must work. With
    // it on show, there must be an answer to give or a turn to play until the time-out, and
    // neither after it.
    void CheckWayOn() const {
        const screens::GameForm& play = at_.play;
        if (!Shown(play)) {
            EXPECT_TRUE(Usable(at_.start.cmdStart));
            return;
        }
        EXPECT_TRUE(Usable(play.imgNew) && Usable(play.imgExit));
        const bool canAnswer = Usable(play.txtSolve) && Usable(play.imgSolve1);
        // The letter button is disabled during a spin, so a running spin counts in its place.
        const bool canPlay = Usable(play.imgSpin) && Usable(play.imgSolve) &&
                             (Usable(play.imgLetter) || play.Timer1.Enabled());
        EXPECT_EQ(canAnswer || canPlay, !timedOut_);
    }

    Sitting& at_;
    Phases& reached_;
    // One score for each player in order of entry, empty before the first game.
    std::vector<std::int64_t> tally_;
    std::size_t turn_ = 0;
    std::string taken_;
    bool bonusRound_ = false;
    bool timedOut_ = false;
};

/// Does anything that a player can, in any order, until the program ends.
class Monkey : Sitting {
public:
    // The Sitting base is built before the members, so the referee can safely keep a reference to
    // it here. Each open box lets a random time pass, so timers also run out behind boxes.
    Monkey(std::mt19937& dice, Phases& reached) : dice_(dice), referee_(*this, reached) {
        boxes.WhileOpen = [this] { clock.Advance(AWhile()); };
    }

    // This runs before the forms of the base are destroyed, so grabber_ still points to a live
    // one.
    ~Monkey() { LetGo(); }

    bool Ended() const { return ended_; }

    void Act() {
        // Replaces whatever the last action left unused. Draws run from 0 to 0.999.
        random.Draws = {Roll(1000) / 1000.0, Roll(1000) / 1000.0};
        boxes.Answers = {OddText(), OddText()};
        // A held button keeps the mouse from every other control, so none stays down for long.
        for (const Qt::MouseButton button : MouseButtons) {
            if (held_.testFlag(button) && Roll(2) == 0) {
                Toggle(button, Aim());
            }
        }
        const int roll = Roll(100);
        // Letting go of a button above may have closed the program.
        if (ended_) {
            return;
        }
        // Of a hundred rolls, 44 click, 6 double-click, 12 press or release, 16 use the keys, 2
        // give the right answer, 17 wait and 3 handle windows. A roll of 79, for example, solves
        // the puzzle.
        if (roll < 44) {
            ClickAt(Aim(), Qt::LeftButton);
        } else if (roll < 50) {
            DoubleClick();
        } else if (roll < 62) {
            Toggle(OneOf({Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}),
                   Aim());
        } else if (roll < 78) {
            UseKeys();
        } else if (roll < 80) {
            GuessRight();
        } else if (roll < 97) {
            clock.Advance(AWhile());
        } else {
            HandleWindows();
        }
        Step();
    }

private:
    // Gives 0 to sides - 1, and sides must be above 0. The standard fixes the numbers of mt19937
    // but not those of its distributions, so taking the remainder keeps rolls independent of the
    // library.
    int Roll(int sides) { return static_cast<int>(dice_() % static_cast<unsigned>(sides)); }

    template <typename T>
    T OneOf(std::initializer_list<T> choices) {
        // Naming a choice twice doubles its chance. The list must not be empty, as Roll would then
        // divide by zero.
        return choices.begin()[Roll(static_cast<int>(choices.size()))];
    }

    std::chrono::milliseconds AWhile() {
        // Picks a limit first and then a time below it. Short waits are thus common, while the
        // longest can outlast the whole eleven-second count.
        return std::chrono::milliseconds(Roll(OneOf({50, 2000, 12'000})));
    }

    std::string OddText() {
        return OneOf<std::string>({"", " ", "bdamou", "<b>&%1", "ßıſ🙂", "שלום", "e\u0301\t"});
    }

    /// The form that input goes to. If that is minimised, the player restores it first.
    platform::Form& Front() {
        platform::Form& front = *forms.Front();
        // When the foremost form is not on show, the game form is raised and used instead.
        if (!Shown(front)) {
            BringToFront(play);
            return play;
        }
        if (front.Widget().isMinimized()) {
            Restore(front);
        }
        return front;
    }

    QPoint Aim() {
        // One aim in twelve lands anywhere inside the window of 792 by 573. The others go for a
        // control, up to 10 pixels off sideways and 7 up or down.
        if (Roll(12) == 0) {
            return {1 + Roll(790), 1 + Roll(570)};
        }
        using Target = const platform::Control*;
        const QPoint shake(Roll(21) - 10, Roll(15) - 7);
        if (&Front() == &start) {
            return Middle(*OneOf<Target>({&start.cmdStart, &start.cmbPlayers, &start.cmbSkill})) +
                   shake;
        }
        // New and Exit end a game, so they are rare while the spin button shows. After a time-out
        // it is hidden, and a chance of one in three soon leads on. Exit gets a tenth of these.
        if (Roll(Shown(play.imgSpin) ? 60 : 3) == 0) {
            return Middle(Roll(10) == 0 ? play.imgExit : play.imgNew) + shake;
        }
        if (Roll(5) == 0) {
            return Middle(play.LetterGrid) + QPoint(Roll(700) - 350, 0);
        }
        // Spin, letter and the answer button have two of the eight entries each, so they are hit
        // twice as often as the other two targets.
        return Middle(*OneOf<Target>({&play.imgSpin, &play.imgSpin, &play.imgLetter,
                                      &play.imgLetter, &play.imgSolve, &play.imgSolve1,
                                      &play.imgSolve1, &play.txtSolve})) +
               shake;
    }

    /// Ends a step of an action: a moment passes, and the referee looks.
    void Step() {
        clock.Advance(1ms);
        Settle();
        ChooseFromAnyList();
        // A box that opened since the last step, or a form that was hidden, keeps the release from
        // arriving. The held buttons have to be given up before the referee is told which are
        // down.
        if (grabber_ != nullptr && (boxes.Opened != boxesSeen_ || !Shown(*grabber_))) {
            LetGo();
        }
        boxesSeen_ = boxes.Opened;
        // With both windows gone the program must have stopped its timers as well. Nothing is left
        // to check, so the referee is not asked.
        if (!Shown(play) && !Shown(start)) {
            EXPECT_EQ(clock.RunningTimers(), 0U) << "the program lives on without a window";
            ended_ = true;
        } else {
            referee_.Check(held_.testFlag(Qt::LeftButton));
        }
    }

    void ChooseFromAnyList() {
        if (QWidget* list = QApplication::activePopupWidget()) {
            // An open list takes the mouse, so held buttons are given up before it gets its keys.
            // Return takes the entry below and Escape leaves the choice alone.
            LetGo();
            QTest::keyClick(list->windowHandle(), Qt::Key_Down);
            QTest::keyClick(list->windowHandle(), OneOf({Qt::Key_Return, Qt::Key_Escape}));
            Settle();
        }
    }

    /// A box, a list or the hiding of the window has taken the mouse away from the form.
    void LetGo() {
        for (const Qt::MouseButton button : MouseButtons) {
            if (held_.testFlag(button)) {
                LoseRelease(*grabber_, button);
            }
        }
        held_ = {};
        grabber_ = nullptr;
    }

    /// Presses a button that is up, or releases one that is down.
    void Toggle(Qt::MouseButton button, QPoint at) {
        // A step inside a click may have ended the program between press and release.
        if (ended_) {
            return;
        }
        // While a button is held, the mouse belongs to the form it was pressed on, even if another
        // has come to the front. The reference is taken before grabber_ is cleared, so the last
        // release still reaches that form.
        platform::Form& form = grabber_ != nullptr ? *grabber_ : Front();
        held_ ^= button;
        grabber_ = !held_ ? nullptr : &form;
        if (held_.testFlag(button)) {
            const std::string letter = play.LetterGrid.Text();
            // A press on the strip can itself bring a gap into view. If the strip empties after a
            // press anywhere else, the letter was taken.
            const bool onStrip = play.LetterGrid.Widget().geometry().contains(at);
            Press(form, at, button);
            if (!onStrip && !letter.empty() && play.LetterGrid.Text().empty()) {
                // The referee has to hear of it before Step() compares the scores, and before the
                // clock can move the wheel to another frame.
                referee_.LetterTaken(letter.front(), Frame());
            }
        } else {
            Release(form, at, button);
        }
        Step();
    }

    void ClickAt(QPoint at, Qt::MouseButton button) {
        // A button that is already down is let up first, so that a whole click follows. After the
        // press it is toggled again only if still held, because a box may have taken it away and a
        // second toggle would press it anew.
        if (held_.testFlag(button)) {
            Toggle(button, at);
        }
        Toggle(button, at);
        if (held_.testFlag(button)) {
            Toggle(button, at);
        }
    }

    void DoubleClick() {
        // Both clicks share one point and one button, which a double click requires.
        const QPoint at = Aim();
        const Qt::MouseButton button = OneOf({Qt::LeftButton, Qt::LeftButton, Qt::RightButton});
        ClickAt(at, button);
        Hurry();
        ClickAt(at, button);
    }

    void UseKeys() {
        platform::Form& form = Front();
        const int roll = Roll(8);
        // Five rolls in eight press a single key and two type odd text. The last fills the
        // clipboard with up to 199 lines and then pastes or undoes.
        if (roll < 5) {
            PressKey(form,
                     OneOf({Qt::Key_Left, Qt::Key_Right, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Return,
                            Qt::Key_Escape, Qt::Key_Space, Qt::Key_Backspace}));
        } else if (roll < 7) {
            Type(form, OddText());
        } else {
            QApplication::clipboard()->setText(QString("🙂w\n").repeated(Roll(200)));
            PressKey(form, OneOf({Qt::Key_V, Qt::Key_Z}), Qt::ControlModifier);
        }
    }

    void GuessRight() {
        if (&Front() == &play) {
            ClickAt(Middle(play.txtSolve), Qt::LeftButton);
            // Random text would hardly ever solve a puzzle. Selecting everything first makes the
            // answer replace what earlier typing left in the field.
            PressKey(play, Qt::Key_A, Qt::ControlModifier);
            Type(play, program.quorl.PuzzleText);
            ClickAt(Middle(play.imgSolve1), Qt::LeftButton);
        }
    }

    void HandleWindows() {
        const int roll = Roll(40);
        // A branch whose window is not on show falls through to the next that fits: with the start
        // form hidden, a roll of 2 minimises the game if that is in front.
        if (roll == 0) {
            PressCloseBox(Front());
        } else if (!Shown(play)) {
            return;
        } else if (roll < 4 && Shown(start)) {
            PressCloseBox(start);
        } else if (roll < 10 && Shown(start)) {
            BringToFront(start);
        } else if (roll < 20 && &Front() == &play) {
            MinimiseTheGame();
        } else {
            Restore(play);
        }
    }

    void MinimiseTheGame() {
        // The start form may come forward just before or just after the game is minimised. The
        // clock moves only after both, and the game has to survive either order.
        const bool activationFirst = Roll(2) == 0;
        for (const bool activation : {activationFirst, !activationFirst}) {
            if (!activation) {
                Minimise(play);
            } else if (Shown(start)) {
                BringToFront(start);
            }
        }
        clock.Advance(AWhile());
        EXPECT_TRUE(Shown(play)) << "minimising lost the game";
    }

    // Shared with the test, so the next sitting goes on with the sequence where this one stopped.
    std::mt19937& dice_;
    Referee referee_;
    // Empty exactly when grabber_ is null between steps, so LetGo() can follow the pointer for any
    // button it finds here.
    Qt::MouseButtons held_;
    platform::Form* grabber_ = nullptr;  ///< Where the held buttons were pressed.
    int boxesSeen_ = 0;
    bool ended_ = false;
};

int Setting(const char* name, int usual) {
    // A variable that is set but holds no number gives 0, not the usual value.
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

TEST(RandomPlay, NothingAPlayerDoesBreaksTheGame) {
    const int seed = Setting("BREVALON_SEED", 1);
    const int actions = Setting("BREVALON_ACTIONS", 10'000);
    std::cout << "BREVALON_SEED=" << seed << std::endl;  // Up front, in case of a crash.
    std::mt19937 dice(static_cast<unsigned>(seed));
    Phases reached;
    // The inner loop does the counting. When a program ends, a new sitting starts with the same
    // dice and the same set of phases.
    for (int action = 0; action < actions;) {
        for (Monkey monkey(dice, reached); action < actions && !monkey.Ended(); ++action) {
            monkey.Act();
            // Stops at the first failure, since the tally cannot be relied on after it.
            ASSERT_FALSE(HasFailure()) << "at action " << action;
        }
    }
    // Proves that the run got around: a run too short to reach all of these fails even if nothing
    // went wrong.
    EXPECT_THAT(reached, testing::UnorderedElementsAre(
                             "letter before a game", "player 1:", "player 2:", "player 3:", "hit",
                             "miss", "Must select", "must spin", "already been chosen", "Sorry",
                             "added bonus", "correctly.  Select", "time has expired"));
}

}  // namespace
}  // namespace tests

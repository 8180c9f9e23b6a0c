// Measures speed and memory, and prints each figure beside its goal. It judges nothing.
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "platform/application.h"
#include "platform/system_clock.h"
#include "screens/texts.h"
#include "tests/desktop/desktop.h"
#include "tests/support/sitting.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using Samples = std::vector<double>;

// Being odd, it gives Median a true middle: index 15 of 31 sorted samples.
constexpr int Runs = 31;

// Works on its own copy, so the caller's samples keep their order. There must be at least one.
double Median(Samples samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

/// A figure of the kernel's on a process, in MiB.
double Memory(qint64 process, const QByteArray& figure) {
    QFile status(QString("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("The process has ended");
    }
    // Simplifying turns line ends and tabs into single blanks, so the number follows directly
    // after its label. The kernel counts in kB, so 51200 comes out as 50 MiB.
    const QList<QByteArray> words = status.readAll().simplified().split(' ');
    return words.at(words.indexOf(figure + ':') + 1).toDouble() / 1024;
}

void RunFor(std::chrono::milliseconds time) {
    // An event loop rather than a sleep, so timers and repaints carry on during the wait.
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

/// From the launch until the window is painted on the screen.
void MeasureLaunch() {
    // Both windows open in the middle of the screen, and both are green here.
    const QPoint spot = QApplication::primaryScreen()->geometry().center() - QPoint(380, 150);
    // The pixel lies 16 from the left edge of a centred window 792 wide and 136 below the top of
    // one 573 high. There it meets the board's background left of the end cells, and misses the
    // bare window's text, which is centred vertically.
    const auto onScreen = [&] {
        return Screenshot(0, {spot, QSize(1, 1)}).pixel(0, 0) == qRgb(0, 136, 0);
    };

    struct Contestant {
        const char* Program;
        Samples Time{}, Peak{};
    };
    Contestant game{GAME_PROGRAM};
    Contestant bare{BARE_PROGRAM};
    for (int run = 0; run < Runs; ++run) {
        // The two take turns, so a slow spell of the machine falls on both.
        for (Contestant* each : {&game, &bare}) {
            // The previous window has to be gone first, or the next launch would seem to take no
            // time.
            Await("an empty screen", [&] { return !onScreen(); });
            RunFor(100ms);
            // Declared outside the timed work so that the process is still there when its memory
            // is read, yet started inside it.
            std::optional<Launched> program;
            each->Time.push_back(Milliseconds([&] {
                program.emplace(each->Program);
                Await("the window", onScreen);
            }));
            RunFor(200ms);
            // VmHWM is the highest resident size so far, so the moment of reading matters little
            // as long as the process still runs.
            each->Peak.push_back(Memory(program->processId(), "VmHWM"));
        }
    }
    const auto compare = [](const char* what, double ours, double theirs, double goal) {
        std::printf("%-34s %7.1f against %.1f bare: %.2f times (goal: %.2f)\n", what, ours, theirs,
                    ours / theirs, goal);
    };
    compare("Launch to window, ms", Median(game.Time), Median(bare.Time), 1.4);
    compare("Peak resident memory, MiB", Median(game.Peak), Median(bare.Peak), 1.25);
}

/// Each handler with its repaint, until the X server has the pixels.
void MeasureHandlers() {
    Sitting at;
    std::map<std::string, Samples> times;
    const auto time = [&](const char* what, const std::function<void()>& handler) {
        // Lets work left over from the previous step finish before the clock starts.
        RunFor(20ms);
        times[what].push_back(Milliseconds([&] {
            handler();
            // Handles the pending events, repaints among them, and waits for the window system, so
            // the drawing counts towards the time.
            QApplication::sync();
        }));
    };
    const auto press = [](platform::Image& button) {
        return [&button] { button.MouseDown(platform::MouseButton::Left); };
    };
    // The steps follow the course of a game, and each leaves the screen as the next one needs it.
    // They can't be reordered freely.
    for (int run = 0; run < Runs; ++run) {
        time("Start New Game", at.play.imgNew.Click);
        time("The title effect", at.start.Timer1.Tick);
        at.start.cmbPlayers.SetListIndex(2);
        at.boxes.Answers = {"Annabelle", "Christopher", std::string(40'000, 'W')};
        time("Start Game, three names", at.start.cmdStart.Click);
        time("A name banner", [&] { at.play.ShowName(2); });
        time("A banner of 40,000 letters", [&] { at.play.ShowName(3); });
        time("Spin", press(at.play.imgSpin));
        time("A spin tick", at.play.Timer1.Tick);
        // The longest spin takes just over 9 seconds, so this carries any spin to its end before a
        // letter is picked.
        at.clock.Advance(10s);
        // The strip's columns count from 0, so T is column 19.
        at.play.LetterGrid.SetCol('T' - 'A');
        time("Select Letter", press(at.play.imgLetter));
        time("Solve", at.play.imgSolve.Click);
        at.play.txtSolve.SetText(at.program.quorl.PuzzleText);
        time("Solve Puzzle", at.play.imgSolve1.Click);
        time("The bonus letters", press(at.play.imgLetter));
        time("A countdown tick", at.play.tmrCntDwn.Tick);
    }
    // The map is sorted by name, so the rows come out alphabetically and not in the order of play.
    for (const auto& [what, samples] : times) {
        std::printf("%-34s %7.1f, at worst %.1f (goal: under 16.7)\n", (what + ", ms").c_str(),
                    Median(samples), std::ranges::max(samples));
    }
}

/// Counts the ticks of every timer in the process, Qt's own too.
class TickCounter final : public QObject {
public:
    // A filter on the application object sees the events of every object in its thread, not just
    // those of one receiver.
    TickCounter() { QApplication::instance()->installEventFilter(this); }
    int Ticks = 0;

private:
    bool eventFilter(QObject* /*receiver*/, QEvent* event) override {
        Ticks += event->type() == QEvent::Timer ? 1 : 0;
        // False passes the event on, so counting doesn't stop the timers from working.
        return false;
    }
};

void MeasureRealTime() {
    platform::SystemClock clock;
    platform::Forms forms(clock);
    ScriptedBoxes boxes;
    ChosenDraws random;
    screens::Program program({forms, boxes, clock, random});
    screens::GameForm& play = program.frmQuorl;
    play.imgNew.Click();
    program.frmQuorlMain.cmdStart.Click();
    RunFor(500ms);

    const auto measure = [](const char* what, double nominal, platform::Image& button,
                            const platform::Timer& timer) {
        const double length = Milliseconds([&] {
            button.MouseDown(platform::MouseButton::Left);
            // The press must have started the timer by now, and the timer switching itself off
            // marks the end. Waiting for events keeps this loop from spinning the processor.
            while (timer.Enabled()) {
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
        });
        // A length of 1879 against 1860 prints as +1.02 %.
        std::printf("%-34s %7.0f against %.0f: %+.2f %% (goal: within 3)\n", what, length, nominal,
                    100 * (length / nominal - 1));
    };
    random.Draws = {0.94};
    measure("The shortest spin, ms", 1860, play.imgSpin, play.Timer1);
    play.imgLetter.MouseDown(platform::MouseButton::Left);
    measure("The longest spin, ms", 9211, play.imgSpin, play.Timer1);

    play.imgSolve.Click();
    RunFor(1s);
    TickCounter counter;
    int titleTicks = 0;
    // Takes the place of the title's drawing, so its ticks can be told from the rest. With 3 title
    // ticks and 4 in all, taking off RunFor's one leaves 0.
    program.frmQuorlMain.Timer1.Tick = [&] { ++titleTicks; };
    RunFor(5s);
    std::printf("%-34s %7d beside the title's %d (goal: 0)\n", "Ticks in 5 s of waiting",
                counter.Ticks - titleTicks - 1, titleTicks);  // One is RunFor's own.

    // Solving the puzzle leads to the bonus round, where the letter button starts the countdown.
    // Its nominal 11,000 ms are eleven ticks of a 1000 ms timer.
    play.txtSolve.SetText(program.quorl.PuzzleText);
    play.imgSolve1.Click();
    measure("The countdown, ms", 11'000, play.imgLetter, play.tmrCntDwn);
}

/// Real boxes, each closed as soon as it is open.
class HastyBoxes final : public platform::Boxes {
public:
    explicit HastyBoxes(const platform::Forms& forms) : real_(forms) {}

    void Tell(const platform::Message& message) override {
        // Has to be queued before the box opens, because the call below returns only once the box
        // is closed.
        CloseNext();
        real_.Tell(message);
    }

    std::string Ask(const platform::Question& question) override {
        CloseNext();
        // The number runs on through all the games, so no two players get the same one.
        return real_.Ask(question) + "Player " + std::to_string(++asked_);
    }

private:
    static void CloseNext() {
        // Fires inside the box's own event loop, when the box is the active modal widget.
        QTimer::singleShot(1ms, [] { QApplication::activeModalWidget()->close(); });
    }

    platform::SystemBoxes real_;
    int asked_ = 0;
};

void MeasureManyGames() {
    // Game time moves only through Advance, so a thousand games needn't wait for their spins.
    ManualClock clock;
    platform::Forms forms(clock);
    HastyBoxes boxes(forms);
    platform::SystemRandom random;
    screens::Program program({forms, boxes, clock, random});
    screens::GameForm& play = program.frmQuorl;
    // Serves both rounds: the text is read afresh at each call, so it fits whichever puzzle is up.
    const auto answer = [&] {
        play.txtSolve.SetText(program.quorl.PuzzleText);
        play.imgSolve1.Click();
    };
    const auto selectLetter = [&] { play.imgLetter.MouseDown(platform::MouseButton::Left); };

    play.imgNew.Click();
    for (int games = 1; games <= 1000; ++games) {
        program.frmQuorlMain.cmdStart.Click();
        play.imgSpin.MouseDown(platform::MouseButton::Left);
        clock.Advance(10s);
        selectLetter();
        play.imgSolve.Click();
        answer();
        selectLetter();
        answer();
        Settle();
        // The first reading comes after 100 games, when start-up costs have been paid, so growth
        // from there to 1000 points to memory that is kept. VmRSS is the present size and, unlike
        // the peak, can fall again.
        if (games == 100 || games == 500 || games == 1000) {
            std::printf("Resident after %4d games, MiB     %7.1f (goal: flat)\n", games,
                        Memory(QApplication::applicationPid(), "VmRSS"));
        }
    }
}

}  // namespace
}  // namespace tests

int main() {
    // Must outlive every window and event loop below. The launches are measured first, while this
    // process has no window of its own that might cover the watched pixel.
    const platform::Application application(screens::texts::ProgramName);
    tests::MeasureLaunch();
    tests::MeasureHandlers();
    tests::MeasureRealTime();
    tests::MeasureManyGames();
}

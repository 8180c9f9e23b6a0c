/*
 * Plays the program through its windows and reads the outcome back from what the widgets show.
 * Moves that depend on chance or on typed names load the draws or answers first, then click,
 * because the click uses them up. StartGame and ReachBonusRound end by discarding the recorded
 * boxes, so a later Take returns only newer ones.
 */
#include "tests/support/sitting.h"

#include <algorithm>

#include "platform/to_qt.h"

namespace tests {

using namespace std::chrono_literals;

void Sitting::Click(const platform::Control& control, Qt::MouseButton button) {
    const platform::Form& form = control.Widget().window() == &play.Widget()
                                     ? static_cast<platform::Form&>(play)
                                     : static_cast<platform::Form&>(start);
    // Taken once, so press and release land on the same point even if the press shifts the
    // control.
    const QPoint at = Middle(control);
    const int boxesBefore = boxes.Opened;
    Press(form, at, button);
    // Scripted boxes return immediately, so the counter is what tells that the press opened one
    // and the release must be lost.
    if (boxes.Opened == boxesBefore) {
        Release(form, at, button);
    } else {
        LoseRelease(form, button);
    }
}

void Sitting::StartGame(const std::deque<std::string>& names) {
    if (Shown(play)) {
        Click(play.imgNew);
    }
    // The list index counts from zero: three names select entry 2.
    start.cmbPlayers.SetListIndex(static_cast<int>(names.size()) - 1);
    boxes.Answers = names;
    random.Draws = {0, 0.9};
    Click(start.cmdStart);
    boxes.Take();
}

void Sitting::StartSpin(int step) {
    // Aims at the middle of one of 25 equal parts, away from rounding at the edges. Step 5 gives
    // 0.02 and step 20 gives 0.62; steps 5 to 29 stay between 0 and 1.
    random.Draws = {(step - 5 + 0.5) / 25};
    Click(play.imgSpin);
}

void Sitting::Spin(int step) {
    StartSpin(step);
    while (play.Timer1.Enabled()) {
        // The interval is read afresh each time, as a tick may change it.
        clock.Advance(play.Timer1.Interval());
    }
}

void Sitting::Pick(char letter) {
    // Multiplying before dividing keeps the error under a pixel: A is at 60, B at 86, C at 113.
    // The letter must be a capital.
    const QPoint cell(60 + (letter - 'A') * 400 / 15, 14);
    Press(play, cell);
    Release(play, cell);
    Click(play.imgLetter);
}

void Sitting::Answer(std::string_view text) {
    // Keys go to whatever has focus, so the solve entry must have it by now.
    PressKey(play, Qt::Key_A, Qt::ControlModifier);
    PressKey(play, Qt::Key_Backspace);
    Type(play, text);
    Click(play.imgSolve1);
}

void Sitting::Guess(std::string_view text) {
    Click(play.imgSolve);
    Answer(text);
}

void Sitting::ReachBonusRound(double draw) {
    random.Draws = {draw};
    Guess("hit the road jack");
    boxes.Take();
}

std::string Sitting::Board() const {
    std::string board;
    for (const platform::Label& cell : play.lblLetter.Items) {
        const QColor colour = BackColorOf(cell);
        const std::string caption = TextOf(cell);
        if (colour == Qt::white && caption.size() == 1) {
            board += caption;
        } else if (colour == QColor(212, 208, 200) && caption.empty()) {
            // A hidden letter must have this colour and no caption. An empty green cell adds
            // nothing, and any other mix adds a marker that spoils a comparison.
            board += '_';
        } else if (colour != QColor(0, 189, 0) || !caption.empty()) {
            board += "(a cell in no proper state)";
        }
    }
    return board;
}

std::string Sitting::Scores() const {
    std::string scores;
    for (const platform::Label& label : play.lblScore.Items) {
        // isHidden looks at the label's own state, so scores can be read even while the form is
        // not visible.
        if (!label.Widget().isHidden()) {
            scores += scores.empty() ? "" : " ";
            scores += BackColorOf(label) == Qt::magenta ? "*" : "";
            scores += TextOf(label);
        }
    }
    return scores;
}

int Sitting::Frame() const {
    // Built on the first call and shared by later sittings. The images use the same format as
    // Look, so they can be compared directly.
    static const auto frames = game::MakeNumbered<game::WedgeCount>([this](int frame) {
        return platform::ToPixmap(play.QList[frame], 1)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    });
    const auto found = std::ranges::find(frames.Items, Look(play.Image2));
    // Numbers start at 1, which leaves 0 for no match.
    return found == frames.Items.end() ? 0 : static_cast<int>(found - frames.Items.begin()) + 1;
}

QPoint Sitting::Offset(const platform::Image& button) const {
    // at() throws for any button other than the three whose places were recorded at construction.
    return Middle(button) - places_.at(&button);
}

}  // namespace tests

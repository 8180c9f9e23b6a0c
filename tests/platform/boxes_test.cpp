/*
 * Opens the real message and input boxes over a form and works them from inside. Tell and Ask do
 * not return until their box is closed, so each test arranges beforehand what will happen in it:
 * InNextBox queues a look and a closing key, or a timer closes the box. What comes back, and what
 * the form noticed meanwhile, is checked afterwards.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include "platform/image.h"
#include "platform/system_clock.h"
#include "tests/platform/one_form.h"

namespace tests {
namespace {

using namespace platform;
using namespace std::chrono_literals;

struct RealBoxes : OneForm {
    /// Looks at the next box once it is open, then presses a key in it.
    static void InNextBox(const std::function<void(QWidget&)>& look, Qt::Key key = Qt::Key_Return) {
        // Runs only when events are next processed, which is inside the box's own loop. The
        // callback and key are captured by value because this function has returned by then.
        QTimer::singleShot(0, [look, key] {
            Settle();
            QWidget& box = *QApplication::activeModalWidget();
            look(box);
            QTest::keyClick(box.focusWidget(), key);
        });
    }

    SystemBoxes boxes{forms};
};

TEST_F(RealBoxes, AnyTextIsShownAsItStandsInABoxThatFitsTheScreen) {
    Show();
    for (const std::string& text : std::vector<std::string>{
             "<b>&amp; %1  🙂</b>", "דוד, you won.", std::string(40'000, 'W')}) {
        InNextBox([&](QWidget& box) {
            const QTextEdit& view = *box.findChild<QTextEdit*>();
            EXPECT_EQ(view.toPlainText().toStdString(), text);
            // Holds for the Hebrew text too, whose first letter would otherwise make the paragraph
            // run from right to left.
            EXPECT_EQ(view.document()->begin().textDirection(), Qt::LeftToRight);
            EXPECT_EQ(box.windowTitle(), "Brevalon");
            EXPECT_EQ(box.findChildren<QPushButton*>().size(), 1);
            // The rectangle starts at the box's own corner, so this limits its size and not its
            // position.
            EXPECT_TRUE(QRect(0, 0, 640, 480).contains(box.rect()));
        });
        boxes.Tell({text});
    }
}

TEST_F(RealBoxes, AnAnswerComesBackAsTypedOrEmptyOnCancel) {
    Show();
    const std::string typed = " Жора 🙂 " + std::string(40'000, 'w');
    const auto type = [&](QWidget& box) {
        EXPECT_EQ(box.windowTitle(), "Title");
        box.findChild<QLineEdit*>()->insert(QString::fromStdString(typed));
    };
    InNextBox(type);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing 40,000 characters.
    EXPECT_TRUE(boxes.Ask({"Prompt", "Title"}) == typed);
    InNextBox(type, Qt::Key_Escape);
    EXPECT_EQ(boxes.Ask({"Prompt", "Title"}), "");
}

TEST_F(RealBoxes, UnderABoxTimersTickButTheFormTakesNoClicks) {
    Image image(form, {0, 0, 600, 600}, {1, 1, [](QPainter&) {}});
    image.MouseDown = [](MouseButton) { ADD_FAILURE() << "a press got past the box"; };
    Show();
    SystemClock realClock;
    Timer timer(realClock, 1ms);
    timer.Tick = [&] {
        // Stops the timer first, so it cannot tick again while the box is closing.
        timer.SetEnabled(false);
        Press(form, Middle(image));
        Release(form, Middle(image));
        // Nothing else closes this box, and Tell would not return without it.
        QApplication::activeModalWidget()->close();
    };
    timer.SetEnabled(true);
    boxes.Tell({"Only the timer closes this"});
}

TEST_F(RealBoxes, TheFocusComingBackFromABoxIsNoActivate) {
    int activations = 0;
    form.Activate = [&] { ++activations; };
    Show();
    InNextBox([](QWidget& box) { EXPECT_TRUE(box.isActiveWindow()); });
    boxes.Tell({"Text"});
    BringToFront(form);
    // Gives any activation still held back by a timer the time to arrive; the single one expected
    // comes from Show.
    clock.Advance(1min);
    EXPECT_EQ(activations, 1);
}

}  // namespace
}  // namespace tests

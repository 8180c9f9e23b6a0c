/*
 * Feeds mouse, key and paint events to a form and checks what its controls report and draw. Most
 * tests place their controls, show the form and then read back either the control's text or a
 * picture of it. Events go through the form, so they also test which control receives them.
 */
#include <QApplication>
#include <QClipboard>
#include <QPaintEvent>
#include <QTest>
#include <QWindow>

#include "platform/grid.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "tests/platform/one_form.h"

namespace tests {
namespace {

using namespace platform;
using Controls = OneForm;

TEST_F(Controls, AClickIsALeftPressAndReleaseOnAnEnabledImage) {
    Image image(form, {300, 300, 600, 600}, {1, 1, [](QPainter&) {}});
    std::string events;
    image.MouseDown = [&](MouseButton button) {
        // Capitals stand for the left button and small letters for any other, so the string
        // records both order and button.
        events += button == MouseButton::Left ? 'D' : 'd';
    };
    image.MouseUp = [&](MouseButton button) { events += button == MouseButton::Left ? 'U' : 'u'; };
    image.Click = [&] { events += 'C'; };
    Show();
    const QPoint on = Middle(image);
    const auto drag = [&](QPoint from, QPoint to, Qt::MouseButton button) {
        Press(form, from, button);
        Release(form, to, button);
        // Hands over the events of this drag and clears them for the next.
        return std::exchange(events, "");
    };

    EXPECT_EQ(drag(on, on, Qt::LeftButton), "DUC");
    EXPECT_FALSE(HasFocus(image));
    EXPECT_EQ(drag(on, on, Qt::RightButton), "du");
    // A release off the image still reports MouseUp there, but makes no click. A press that began
    // elsewhere reports nothing, even when released on the image.
    EXPECT_EQ(drag(on, {200, 100}, Qt::LeftButton), "DU");
    EXPECT_EQ(drag({200, 100}, on, Qt::LeftButton), "");

    QTest::mouseDClick(form.Widget().windowHandle(), Qt::LeftButton, {}, on);
    EXPECT_EQ(std::exchange(events, ""), "DUCDUC");

    image.SetEnabled(false);
    EXPECT_EQ(drag(on, on, Qt::LeftButton), "");

    image.SetEnabled(true);
    Press(form, on);
    form.SetVisible(false);
    // The form is hidden while the button is down and no normal release follows; the image must
    // still get its MouseUp, without a click.
    LoseRelease(form, Qt::LeftButton);
    EXPECT_EQ(events, "DU");
}

TEST_F(Controls, ACaptionTooWideIsNarrowedNotClipped) {
    Label label(form, {0, 0, 1500, 375}, {.ForeColor = White});
    Show();
    label.SetCaption("<b>&");
    EXPECT_GT(Ink(Look(label)).width(), 20) << "shown as plain text";

    label.SetCaption("WWWWWWWWWWWW");
    const QImage twelve = Look(label);
    EXPECT_GT(Ink(twelve).width(), 95);
    // Differs from the caption before only in its last character, so equal pictures would mean
    // that it was cut off.
    label.SetCaption("WWWWWWWWWWW.");
    EXPECT_NE(Look(label), twelve) << "the last character is out of sight";
}

TEST_F(Controls, MaxLengthCountsWholeCharactersAndRefusesTheNewOnes) {
    TextBox box(form, {0, 0, 3000, 300}, {});
    Show();
    box.SetMaxLength(3);
    // The emoji takes two UTF-16 units in a QString but counts as one character, so it fits as the
    // third.
    Type(form, "ab🙂cd");
    EXPECT_EQ(box.Text(), "ab🙂");
    PressKey(form, Qt::Key_Home);
    // Typing at the front of a full box must be refused, not push the last character out.
    Type(form, "x");
    EXPECT_EQ(box.Text(), "ab🙂");

    // Removes the a and leaves room for one character, so only the first y of the paste gets in.
    PressKey(form, Qt::Key_Delete);
    QApplication::clipboard()->setText(QString(40'000, 'y'));
    PressKey(form, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "yb🙂");

    // Zero means no limit. Selecting everything makes the paste replace the old text.
    box.SetMaxLength(0);
    box.SelectAll();
    PressKey(form, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text().size(), 40'000U);
}

TEST_F(Controls, TheGridFollowsClicksAndArrowsAndMarksEvenABlankCell) {
    Grid grid(form, {0, 0, 1260, 435}, {.Cols = 3, .ColWidth = 400});
    grid.SetTextMatrix(0, "A");
    grid.SetTextMatrix(1, "B");
    grid.SetTextMatrix(2, "C");
    Show();
    std::string visited;
    // Left stays put at the first cell, the letter C does not jump to the cell reading C, and the
    // third Right stays at the last: A, A, B, C, C.
    for (const Qt::Key key :
         {Qt::Key_Left, Qt::Key_C, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}) {
        PressKey(form, key);
        visited += grid.Text();
    }
    EXPECT_EQ(visited, "AABCC");

    Press(form, Middle(grid));
    Release(form, Middle(grid));
    EXPECT_EQ(grid.Text(), "B");
    grid.SetText("");
    // A dark pixel in the middle of an empty cell can only be the mark of the current cell; it
    // turns white when the mark moves away.
    EXPECT_LT(Look(grid).pixelColor(Middle(grid)).lightness(), 100);
    PressKey(form, Qt::Key_Left);
    EXPECT_EQ(Look(grid).pixelColor(Middle(grid)), Qt::white);
}

TEST_F(Controls, OnlyTheDesktopsRepaintWipesABoxWithoutAutoRedraw) {
    PictureBox fleeting(form, {0, 0, 1500, 600}, {.BackColor = Black});
    PictureBox retained(form, {0, 600, 1500, 600}, {.BackColor = Black, .AutoRedraw = true});
    Show();
    for (PictureBox* box : {&fleeting, &retained}) {
        box->Print("Name", {150, 150}, White);
    }
    const auto uncover = [&](const QRect& area) {
        // Sent to the native window, this stands for the desktop asking for a repaint, unlike the
        // form's own repaint() below.
        QPaintEvent event(area);
        QApplication::sendEvent(form.Widget().windowHandle(), &event);
    };

    form.Widget().repaint();
    uncover({200, 100, 50, 50});
    EXPECT_FALSE(Ink(Look(fleeting)).isEmpty());

    // Only a request that covers the whole form wipes the box without AutoRedraw; the earlier
    // small one left it alone.
    uncover(form.Widget().rect());
    EXPECT_TRUE(Ink(Look(fleeting)).isEmpty());
    EXPECT_FALSE(Ink(Look(retained)).isEmpty());
}

}  // namespace
}  // namespace tests

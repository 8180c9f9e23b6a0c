/*
 * Checks when a form counts as activated while two forms compete for the front. Focus changes can
 * be held back by a timer, so each test makes its moves, advances the fixture's clock and then
 * counts the calls to Activate. Showing or clicking a form, or leaving it in front, counts; focus
 * passing through or shifted by minimising does not.
 */
#include <QApplication>

#include "tests/platform/one_form.h"

namespace tests {
namespace {

using namespace std::chrono_literals;

/// `form` lies behind `front`, and counts the times that it is activated.
struct TwoForms : OneForm {
    TwoForms() {
        Show();
        front.Show();
        Settle();
        // Set only after both forms have been shown, so the activations of the start are not
        // counted.
        form.Activate = [this] { ++activations; };
    }

    int ActivationsInTheEnd() {
        // Lets every delay run out, then returns the count and resets it for the next part of the
        // test.
        clock.Advance(1min);
        EXPECT_EQ(clock.RunningTimers(), 0U);
        return std::exchange(activations, 0);
    }

    platform::Form front{forms, {.ClientSize = {3000, 3000}}};
    int activations = 0;
};

TEST_F(TwoForms, ShowingActivatesOnceAndLoadsOnlyAnUnloadedForm) {
    int loads = 0;
    form.Load = [&] { ++loads; };
    Show();
    EXPECT_EQ(ActivationsInTheEnd(), 1);
    // The form was loaded in the constructor, and showing it again does not load it.
    EXPECT_EQ(loads, 0);
    form.Unload();
    Show();
    EXPECT_EQ(loads, 1);
}

TEST_F(TwoForms, ThePlayerActivatesAFormByBringingItToTheFront) {
    BringToFront(form);
    EXPECT_EQ(ActivationsInTheEnd(), 1);

    BringToFront(front);
    BringToFront(form);
    Press(form, {5, 5});
    EXPECT_EQ(activations, 1) << "a click needs no waiting";
    Release(form, {5, 5});
    EXPECT_EQ(ActivationsInTheEnd(), 1);
}

TEST_F(TwoForms, FocusThatOnlyPassesThroughIsNoActivate) {
    BringToFront(form);
    BringToFront(front);
    EXPECT_EQ(ActivationsInTheEnd(), 0);
}

TEST_F(TwoForms, AReportThatIsOlderThanTheLastShowIsNoActivate) {
    BringToFront(form);
    front.Show();
    // A focus report delivered by hand after front.Show(), as if it had been under way all along.
    QEvent late(QEvent::WindowActivate);
    QApplication::sendEvent(&form.Widget(), &late);
    EXPECT_EQ(ActivationsInTheEnd(), 0);
    EXPECT_EQ(forms.Front(), &front);
}

TEST_F(TwoForms, MinimisingTheFrontFormIsNoActivateInEitherOrder) {
    Minimise(front);
    clock.Advance(100ms);
    BringToFront(form);
    EXPECT_EQ(ActivationsInTheEnd(), 0);

    Restore(front);
    BringToFront(form);
    // The activation is still pending after 100 ms, so minimising the other form can cancel it.
    clock.Advance(100ms);
    Minimise(front);
    EXPECT_EQ(ActivationsInTheEnd(), 0);
}

TEST_F(TwoForms, AMinimisingExcusesNoActivationLongAfterIt) {
    Minimise(front);  // The desktop gives the focus to another program.
    clock.Advance(5s);
    BringToFront(form);
    EXPECT_EQ(ActivationsInTheEnd(), 1);
}

}  // namespace
}  // namespace tests

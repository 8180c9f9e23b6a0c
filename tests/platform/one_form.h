#pragma once

#include <gtest/gtest.h>

#include "platform/forms.h"
#include "tests/support/eyes.h"
#include "tests/support/fakes.h"
#include "tests/support/hands.h"

namespace tests {

/// An empty black form to try things on.
struct OneForm : testing::Test {
    void Show() {
        form.Show();
        Settle();
    }

    ManualClock clock;
    platform::Forms forms{clock};
    platform::Form form{forms, {.ClientSize = {6000, 3000}, .BackColor = platform::Black}};
};

}  // namespace tests

#pragma once

#include <gmock/gmock.h>

#include "tests/support/sitting.h"

namespace tests {

using namespace std::chrono_literals;
using platform::Icon;
using platform::Message;
using Messages = std::vector<Message>;

/// A test that plays the real screens.
struct Playing : testing::Test, Sitting {};

}  // namespace tests

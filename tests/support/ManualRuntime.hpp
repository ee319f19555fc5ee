#pragma once

#include "platform/core/Clock.hpp"
#include "platform/core/Runtime.hpp"

#include <gtest/gtest.h>

namespace testing_support {

// A runtime on a manual clock: the clock is installed before the runtime exists and taken out
// after it has gone.
class ManualRuntime : public ::testing::Test {
protected:
    struct ClockInstaller {
        explicit ClockInstaller(platform::Clock* clock) { platform::installClock(clock); }
        ~ClockInstaller() { platform::installClock(nullptr); }
    };

    double nowMs() const { return clock.sinceStartMs(); }

    platform::ManualClock clock;
    ClockInstaller installed{&clock};
    platform::Runtime runtime;
};

} // namespace testing_support

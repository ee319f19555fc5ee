/*
 * Checks that removeDelayVantel takes a call off the stage's juggler and leaves other calls and
 * other jugglers alone.
 */
#include "utils/tween/removeDelayVantel.hpp"

#include "game/utils/tween/StageFixture.hpp"
#include "platform/display/DelayedCall.hpp"

#include <gtest/gtest.h>

namespace {

using bramble::removeDelayVantel;
using platform::display::DelayedCall;

class RemoveDelayVantelTest : public utils_test::StageFixture {};

TEST_F(RemoveDelayVantelTest, UnschedulesOnlyWhatIsScheduled)
{
    int calls = 0;
    auto call = juggler().delayCall([&] { ++calls; }, 1.0);
    // The two calls add different amounts, so the total tells which ran: 10 means only this one, 1
    // only the removed one and 11 both.
    auto kept = juggler().delayCall([&] { calls += 10; }, 1.0);
    removeDelayVantel(call);
    EXPECT_FALSE(juggler().contains(call.get()));
    runtime.advance(1.5);
    EXPECT_EQ(calls, 10) << "only the other one ran";

    auto elsewhere = std::make_shared<platform::display::Juggler>();
    auto foreign = elsewhere->delayCall([] {}, 1.0);
    removeDelayVantel(foreign);
    EXPECT_TRUE(elsewhere->contains(foreign.get())) << "not on the frame scheduler: left alone";

    removeDelayVantel(call); // no longer scheduled
    removeDelayVantel(nullptr);
}

} // namespace

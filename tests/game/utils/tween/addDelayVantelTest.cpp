/*
 * Checks that addDelayVantel puts an animatable on the stage's juggler once, returns it, and takes
 * it away from another juggler that held it.
 */
#include "utils/tween/addDelayVantel.hpp"

#include "game/utils/tween/StageFixture.hpp"
#include "platform/display/DelayedCall.hpp"

#include <gtest/gtest.h>

namespace {

using bramble::addDelayVantel;
using platform::display::DelayedCall;

class AddDelayVantelTest : public utils_test::StageFixture {};

TEST_F(AddDelayVantelTest, SchedulesExactlyOnce)
{
    int calls = 0;
    auto call = std::make_shared<DelayedCall>([&] { ++calls; }, 1.0);
    std::shared_ptr<DelayedCall> same = addDelayVantel(call);
    EXPECT_EQ(same, call) << "the same animatable, of its own type";
    EXPECT_TRUE(juggler().contains(call.get()));

    runtime.advance(0.5);
    addDelayVantel(call);
    addDelayVantel(call);
    EXPECT_EQ(juggler().size(), 1u) << "one scheduled copy";
    runtime.advance(0.6);
    // The clock stands at 1.1 seconds, past the delay of 1.0. Had adding it again restarted the
    // delay, only 0.6 would have passed and the count would still be 0.
    EXPECT_EQ(calls, 1) << "called once, on its own time";
    runtime.advance(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(AddDelayVantelTest, TakesItOverFromAnotherJuggler)
{
    auto other = std::make_shared<platform::display::Juggler>();
    auto call = std::make_shared<DelayedCall>([] {}, 1.0);
    other->add(call);
    addDelayVantel(call);
    EXPECT_FALSE(other->contains(call.get()));
    EXPECT_TRUE(juggler().contains(call.get()));
    // A null pointer is accepted and handed back as null.
    EXPECT_EQ(addDelayVantel(std::shared_ptr<DelayedCall>()), nullptr);
}

} // namespace

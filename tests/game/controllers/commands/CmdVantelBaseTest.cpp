/*
 * Checks how commands switch the stage's touch input off and on again, at once or after a delay.
 * The delayed switch waits on the stage's juggler, which moves only when the test advances the
 * manual clock, so the results do not depend on real time. The rule throughout is that the latest
 * call decides: it replaces a switch still waiting instead of adding a second one. The commands
 * find the stage through a static current pointer, which the fixture sets and clears.
 */
#include "controllers/commands/CmdVantelBase.hpp"

#include "platform/core/EventDispatcher.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Stage.hpp"
#include "platform/mvc/CommandMap.hpp"
#include "platform/mvc/Injector.hpp"
#include "support/ManualRuntime.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using bramble::CmdVantelBase;
using platform::display::Stage;

namespace {

// The current stage on a runtime with a manual clock; its juggler is the frame scheduler.
class CmdVantelBaseTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        Stage::setCurrent(nullptr);
        stage = Stage::create(800, 600);
        Stage::setCurrent(stage.get());
        stage->attachToRuntime(runtime);
    }
    void TearDown() override
    {
        stage->detachFromRuntime();
        Stage::setCurrent(nullptr);
    }

    // Owns the stage for the length of a test; the current stage is set from a raw pointer to it.
    std::shared_ptr<Stage> stage;
};

// Times are in seconds from the start of the script, not of the test.
struct Call {
    double at;
    std::function<void()> run;
};
struct Check {
    double at;
    bool touchable;
    // Delayed calls waiting on the frame scheduler.
    std::size_t pending;
};
struct Script {
    std::string name;
    std::vector<Call> calls;
    std::vector<Check> checks;
};

TEST_F(CmdVantelBaseTest, LastCallWins)
{
    auto off = [] { CmdVantelBase::deactivateTouchable(); };
    // Builds a call for later: the delay is captured by value, since the closure runs long after
    // on() has returned.
    auto on = [](double delay) { return [delay] { CmdVantelBase::activateTouchable(delay); }; };
    const std::vector<Script> scripts = {
        {"back one second after a delayed activate",
         {{0, on(1)}},
         {{0, false, 1}, {0.9, false, 1}, {1.1, true, 0}}},
        {"deactivate while a re-enable is pending keeps touch off",
         {{0, on(1)}, {0.5, off}},
         {{0.5, false, 0}, {1.2, false, 0}, {3, false, 0}}},
        {"a second delayed activate counts from itself",
         {{0, on(1)}, {0.5, on(1)}},
         {{0.6, false, 1}, {1.2, false, 1}, {1.4, false, 1}, {1.6, true, 0}}},
        {"activate without delay is at once and cancels the pending one",
         {{0, on(1)}, {0, on(0)}},
         {{0, true, 0}, {1.5, true, 0}}},
        {"deactivate twice leaves touch off and nothing pending",
         {{0, off}, {0, off}},
         {{0, false, 0}, {2, false, 0}}},
        {"a negative delay counts as none", {{0, off}, {0.2, on(-1)}}, {{0.1, false, 0}, {0.2, true, 0}}},
        {"the purchase's longer wait", {{0, on(2.5)}}, {{2.4, false, 1}, {2.6, true, 0}}},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        // The scripts share one stage, and the clock is never turned back. An activate without
        // delay turns touch on and drops a switch left waiting by the previous script.
        CmdVantelBase::activateTouchable();
        // Calls before checks at the same moment.
        struct Moment {
            double at;
            const Call* call;
            const Check* check;
        };
        std::vector<Moment> moments;
        for (const Call& c : script.calls)
            moments.push_back({c.at, &c, nullptr});
        for (const Check& c : script.checks)
            moments.push_back({c.at, nullptr, &c});
        // The stable sort keeps calls at the same moment in their listed order. The script with
        // on(1) and on(0), both at 0, depends on it: swapped, the delayed call would win and touch
        // would be off.
        std::stable_sort(moments.begin(), moments.end(), [](const Moment& a, const Moment& b) {
            return a.at < b.at || (a.at == b.at && a.call && !b.call);
        });
        double now = 0;
        for (const Moment& m : moments) {
            // Advances by the difference only, so going from 0.5 to 1.2 moves the clock 0.7
            // seconds; moments at the same time leave it still.
            if (m.at > now)
                runtime.advance(m.at - now);
            now = m.at;
            if (m.call) {
                m.call->run();
                continue;
            }
            SCOPED_TRACE("at " + std::to_string(m.at) + " s");
            EXPECT_EQ(stage->touchable(), m.check->touchable);
            EXPECT_EQ(stage->juggler().size(), m.check->pending);
        }
    }
}

// A screen build locks touch and gives it back a second after asking for its screen.
class CmdBuildSomething : public CmdVantelBase {
public:
    void execute() override
    {
        CmdVantelBase::execute();
        deactivateTouchable();
        activateTouchable(1);
    }
};

TEST_F(CmdVantelBaseTest, TwoBuildsInARowUnlockOneSecondAfterTheLater)
{
    auto bus = std::make_shared<platform::EventDispatcher>();
    platform::mvc::CommandMap map(bus, std::make_shared<platform::mvc::Injector>());
    map.mapEvent<CmdBuildSomething, platform::Event>("UIEvent.CMD_BUILD_HOME");
    platform::Event build("UIEvent.CMD_BUILD_HOME");

    bus->dispatchEvent(build);
    EXPECT_FALSE(stage->touchable());
    runtime.advance(0.5);
    bus->dispatchEvent(build);
    // The clock is now at 1.3. The first build alone would have unlocked at 1.0, but the second,
    // at 0.5, moved that to 1.5; the next step reaches 1.7.
    runtime.advance(0.8);
    EXPECT_FALSE(stage->touchable());
    runtime.advance(0.4);
    EXPECT_TRUE(stage->touchable());
}

// Without a current stage the calls must simply return, so reaching the end is the whole check.
TEST(CmdVantelBaseWithoutStage, CallsDoNothing)
{
    Stage::setCurrent(nullptr);
    CmdVantelBase::deactivateTouchable();
    CmdVantelBase::activateTouchable(1);
    CmdVantelBase::activateTouchable();
    SUCCEED();
}

} // namespace

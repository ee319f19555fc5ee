/*
 * Follows the waiting overlay from request to removal on the "high" layer: it is asked for by
 * event or through WaitingOverlay, exists at most once, and goes away on a hide or a reboot. The
 * tests look at it from two sides, the live view and the names of the layer's children, which have
 * to agree. The overlay blocks input with a backdrop that takes touches, leaving the stage's own
 * touch flag to whoever asked for the wait.
 */
#include "controllers/commands/build/CmdBuildWaiting.hpp"

#include "models/WaitingOverlay.hpp"
#include "views/components/uis/UIWaitingPoints.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"

#include "game/views/components/ShellScreensFixture.hpp"

#include <gtest/gtest.h>

namespace shell_test {
namespace {

using bramble::EventUI;
using bramble::ViewWaiting;

class CmdBuildWaitingTest : public ShellScreensFixture {};

TEST_F(CmdBuildWaitingTest, TheOverlayVeilsTheStageWithDotsInTheMiddleAndLeavesTouchAlone)
{
    // Both values are needed: with one alone, a command that set the flag to that value would
    // still pass.
    for (bool touchable : {true, false}) {
        SCOPED_TRACE(touchable);
        stage->setTouchable(touchable);
        request(EventUI::CMD_BUILD_WAITING, "ViewWaiting");
        auto waiting = live<ViewWaiting>();
        ASSERT_NE(waiting, nullptr);
        EXPECT_EQ(childrenOf("high"), Names{"ViewWaiting"});
        const auto& back = *waiting->back();
        EXPECT_DOUBLE_EQ(back.width(), 800);
        EXPECT_DOUBLE_EQ(back.height(), 600);
        EXPECT_EQ(back.color(), 0x000000u);
        EXPECT_DOUBLE_EQ(back.alpha(), 0.25);
        EXPECT_TRUE(back.touchable()) << "it takes the touches aimed below";
        const auto& dots = *waiting->points();
        EXPECT_EQ(dots.numChildren(), 3);
        EXPECT_DOUBLE_EQ(dots.x(), 400);
        // The dots sit half their height below the middle line: if they were 20 high, y would be
        // 310.
        EXPECT_DOUBLE_EQ(dots.y() - dots.height() / 2, 300);
        // Gives a delayed change of the touch flag time to happen before the flag is compared.
        runtime.advance(1.5);
        EXPECT_EQ(stage->touchable(), touchable) << "the requester keeps its own lock";

        // Its hide is over at once.
        Names signals;
        waiting->addSignal([&signals](const std::string& type, const std::any&) { signals.push_back(type); });
        waiting->hide("HIDE");
        EXPECT_EQ(signals, Names{"BasicView.HIDDEN"});
        // The second turn of the loop depends on this removal, since a request made while an
        // overlay is up builds nothing.
        request(EventUI::HIDE, "ViewWaiting");
        EXPECT_EQ(live<ViewWaiting>(), nullptr);
    }
}

TEST_F(CmdBuildWaitingTest, AtMostOneOverlayAndTheFirstRemovalTakesItAway)
{
    // A removal with nothing up changes nothing.
    request(EventUI::HIDE, "ViewWaiting");
    EXPECT_TRUE(childrenOf("high").empty());

    // As the models ask for it.
    auto actor = std::make_shared<platform::mvc::Actor>();
    // The actor sends its requests through this dispatcher, so it has to be set before the first
    // show.
    actor->setEventDispatcher(context->eventDispatcher());
    bramble::WaitingOverlay::show(*actor);
    auto first = live<ViewWaiting>();
    ASSERT_NE(first, nullptr);
    bramble::WaitingOverlay::show(*actor);
    EXPECT_EQ(live<ViewWaiting>(), first) << "the second request builds nothing";
    EXPECT_EQ(childrenOf("high"), Names{"ViewWaiting"});

    // One hide undoes two shows. Requests are not counted, so the first waiter to finish removes
    // the overlay for the others as well.
    bramble::WaitingOverlay::hide(*actor);
    EXPECT_EQ(live<ViewWaiting>(), nullptr);
    EXPECT_TRUE(first->destroyed());
    EXPECT_TRUE(childrenOf("high").empty());
    bramble::WaitingOverlay::hide(*actor);
    EXPECT_TRUE(childrenOf("high").empty());
}

TEST_F(CmdBuildWaitingTest, ARebootTakesTheOverlayAndKeepsTheSplash)
{
    request(EventUI::SHOW, "ViewSplash");
    request(EventUI::CMD_BUILD_WAITING, "ViewWaiting");
    EXPECT_EQ(childrenOf("high"), (Names{"ViewSplash", "ViewWaiting"}));
    // REBOOT names the view that stays, whereas HIDE names the view that goes.
    request(EventUI::REBOOT, "ViewSplash");
    EXPECT_EQ(childrenOf("high"), Names{"ViewSplash"});
    // The next wait builds a fresh one.
    request(EventUI::CMD_BUILD_WAITING, "ViewWaiting");
    // Fails if the reboot removes the overlay but leaves it counted as up, because the request
    // would then build nothing.
    EXPECT_NE(live<ViewWaiting>(), nullptr);
}

} // namespace
} // namespace shell_test

#include "platform/display/Stage.hpp"

#include "DisplayTestSupport.hpp"
#include "support/ManualRuntime.hpp"
#include "platform/display/EnterFrameEvent.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/NullRenderer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"

#include <gtest/gtest.h>

#include <numbers>

using namespace platform::display;
using display_test::StageTest;

TEST(StageCurrent, FirstStageIsCurrentUntilGoneOrReset)
{
    Stage::setCurrent(nullptr);
    {
        auto first = Stage::create(100, 100);
        auto second = Stage::create(50, 50);
        EXPECT_EQ(Stage::current(), first.get());
        Stage::setCurrent(second.get());
        EXPECT_EQ(Stage::current(), second.get());
        second.reset();
        EXPECT_EQ(Stage::current(), nullptr);
    }
    EXPECT_EQ(Stage::current(), nullptr);
}

TEST_F(StageTest, EnterFrameReachesListenersOnTheStageOnly)
{
    auto on = stage->addChild(std::make_shared<Sprite>());
    auto deep = on->addChild(std::make_shared<Sprite>())->addChild(std::make_shared<Quad>(1, 1));
    auto off = std::make_shared<Sprite>();
    std::vector<std::string> heard;
    double passed = 0;
    on->addEventListener(platform::Event::ENTER_FRAME, [&](platform::Event& e) {
        heard.push_back("on");
        passed = static_cast<EnterFrameEvent&>(e).passedTime();
    });
    deep->addEventListener(platform::Event::ENTER_FRAME, [&](platform::Event&) { heard.push_back("deep"); });
    off->addEventListener(platform::Event::ENTER_FRAME, [&](platform::Event&) { heard.push_back("off"); });
    stage->advanceTime(0.25);
    EXPECT_EQ(heard, (std::vector<std::string>{"on", "deep"}));
    EXPECT_DOUBLE_EQ(passed, 0.25);
}

TEST_F(StageTest, EnterFrameSkipsAnObjectAnEarlierListenerTookOff)
{
    auto first = stage->addChild(std::make_shared<Sprite>());
    auto second = stage->addChild(std::make_shared<Sprite>());
    int secondHeard = 0;
    first->addEventListener(platform::Event::ENTER_FRAME,
                            [&](platform::Event&) { second->removeFromParent(); });
    second->addEventListener(platform::Event::ENTER_FRAME, [&](platform::Event&) { ++secondHeard; });
    stage->advanceTime(1.0 / 30);
    EXPECT_EQ(secondHeard, 0);
}

class StageOnRuntime : public testing_support::ManualRuntime {};

TEST_F(StageOnRuntime, TheRuntimesFramesAdvanceTheJugglerAndEnterFrame)
{
    Stage::setCurrent(nullptr);
    auto stage = Stage::create(320, 240);
    stage->attachToRuntime(runtime);
    auto quad = stage->addChild(std::make_shared<Quad>(10, 10));
    int frames = 0;
    quad->addEventListener(platform::Event::ENTER_FRAME, [&](platform::Event&) { ++frames; });
    stage->juggler().tween(quad, 1.0, {{"x", 30}});
    runtime.advance(0.5);
    EXPECT_EQ(frames, 15);
    EXPECT_NEAR(quad->x(), 15, 1e-6);
    runtime.advance(0.5);
    EXPECT_NEAR(quad->x(), 30, 1e-9);

    stage->setFrameRate(60);
    EXPECT_EQ(runtime.frameRate(), 60);
    EXPECT_EQ(stage->frameRate(), 60);

    stage->detachFromRuntime();
    runtime.advance(0.5);
    EXPECT_EQ(frames, 30);
    stage.reset();
    Stage::setCurrent(nullptr);
}

TEST_F(StageOnRuntime, AStageGoneBeforeItsRuntimeTakesItsHookAlong)
{
    Stage::setCurrent(nullptr);
    auto stage = Stage::create(10, 10);
    stage->attachToRuntime(runtime);
    stage.reset();
    runtime.advance(0.1); // would call into the freed stage
    EXPECT_EQ(Stage::current(), nullptr);
}

TEST(StageFrame, AListenerOfTheFrameMayLetGoOfTheStage)
{
    Stage::setCurrent(nullptr);
    auto stage = Stage::create(10, 10);
    const std::weak_ptr<Stage> weak = stage;
    auto child = stage->addChild(std::make_shared<Sprite>());
    child->addEventListener(platform::Event::ENTER_FRAME, [&](platform::Event&) { stage.reset(); });
    int ran = 0;
    stage->juggler().delayCall([&] { ++ran; }, 0.05);
    Stage* raw = stage.get();
    // The frame ends whole; the stage goes after it.
    raw->advanceTime(0.1);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(weak.expired());
    Stage::setCurrent(nullptr);
}

TEST_F(StageTest, HitTestFindsTheTopmostTouchableObject)
{
    constexpr double pi = std::numbers::pi;
    auto bottom = stage->addChild(std::make_shared<Quad>(100, 100));
    bottom->setName("bottom");
    // A 40 x 20 quad turned a quarter turn about its centre, standing at (200, 200): it covers
    // x 190..210, y 180..220.
    auto turned = stage->addChild(std::make_shared<Quad>(40, 20));
    turned->setName("turned");
    turned->setPivotX(20);
    turned->setPivotY(10);
    turned->setX(200);
    turned->setY(200);
    turned->setRotation(pi / 2);
    auto blocker = stage->addChild(std::make_shared<Sprite>());
    auto blocked = blocker->addChild(std::make_shared<Quad>(50, 50));
    blocked->setName("blocked");
    blocker->setX(25);
    blocker->setY(25);
    blocker->setTouchable(false);
    auto hidden = stage->addChild(std::make_shared<Quad>(10, 10));
    hidden->setVisible(false);
    auto squashed = stage->addChild(std::make_shared<Quad>(10, 10));
    squashed->setScaleX(0);
    auto clear = stage->addChild(std::make_shared<Quad>(10, 10));
    clear->setX(300);
    clear->setAlpha(0); // transparent catchers still take touches
    clear->setName("clear");

    struct Row {
        Point at;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {{10, 10}, "bottom"},   {{60, 60}, "bottom"},  // under the untouchable sprite
        {{205, 215}, "turned"}, {{215, 205}, "stage"}, // inside the turned shape / outside it
        {{1, 1}, "bottom"},     {{305, 5}, "clear"},   {{900, 10}, "none"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        DisplayObject* hit = stage->hitTest(row.at, true);
        const std::string name = !hit ? "none" : hit == stage.get() ? "stage" : hit->name();
        EXPECT_EQ(name, row.expected);
    }
    // Without "for touch" the untouchable one is found.
    EXPECT_EQ(stage->hitTest({60, 60}, false), blocked.get());
    stage->setTouchable(false);
    EXPECT_EQ(stage->hitTest({10, 10}, true), nullptr);
}

TEST_F(StageTest, RenderClearsToTheStageColourAndDrawsVisibleObjectsInOrder)
{
    stage->setColor(0x336699);
    auto a = stage->addChild(std::make_shared<Quad>(10, 10, 0xFF0000));
    auto hidden = stage->addChild(std::make_shared<Quad>(10, 10, 0x00FF00));
    hidden->setVisible(false);
    auto b = stage->addChild(std::make_shared<Quad>(10, 10, 0x0000FF));
    b->setX(20);
    NullRenderer renderer;
    EXPECT_EQ(stage->render(renderer), 1); // two untextured quads share one batch
    EXPECT_EQ(renderer.frameColor(), 0x336699u);
    EXPECT_EQ(renderer.frameWidth(), 800);
    ASSERT_EQ(renderer.frameBatches().size(), 1u);
    const auto& v = renderer.frameBatches()[0].vertices;
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0].r, 255);
    EXPECT_EQ(v[4].b, 255);
    EXPECT_EQ(v[4].x, 20);
    EXPECT_TRUE(renderer.balanced());
}

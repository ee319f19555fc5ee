#include "platform/skeleton/Armature.hpp"

#include "SkeletonTestSupport.hpp"
#include "platform/display/NullRenderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/skeleton/AnimationEvent.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace platform::skeleton;
using platform::display::Point;
using skeleton_test::FigureTest;

namespace {

constexpr double kDeg = std::numbers::pi / 180;

struct Expected {
    const char* bone;
    double x, y, rotationDeg, scaleX;
};

// Where the bone's origin lands and where its x axis points.
void expectWorld(const Armature& armature, const Expected& e)
{
    SCOPED_TRACE(e.bone);
    const auto bone = armature.getBone(e.bone);
    ASSERT_TRUE(bone);
    const auto& m = bone->worldMatrix();
    EXPECT_XY_NEAR(m.transformPoint(0, 0), e.x, e.y);
    const Point axis = m.deltaTransformPoint({1, 0});
    EXPECT_XY_NEAR(axis, e.scaleX * std::cos(e.rotationDeg * kDeg),
                   e.scaleX * std::sin(e.rotationDeg * kDeg));
}

struct Completions {
    explicit Completions(Armature& armature)
    {
        armature.addEventListener(AnimationEvent::COMPLETE, [this](platform::Event& e) {
            names.push_back(static_cast<AnimationEvent&>(e).animationName());
        });
    }
    std::vector<std::string> names;
};

} // namespace

TEST_F(FigureTest, BonesAtRestChainTheirParentsTransforms)
{
    auto armature = build();
    ASSERT_TRUE(armature);
    EXPECT_EQ(armature->name(), "lamb_test");
    EXPECT_EQ(armature->bones().size(), 4u);
    EXPECT_FALSE(armature->isPlaying());
    EXPECT_EQ(armature->lastAnimationName(), "");
    EXPECT_EQ(armature->getBone("ghost"), nullptr);
    EXPECT_EQ(armature->getBone("head")->parent(), armature->getBone("body"));
    for (const Expected& e : {Expected{"root", 100, 200, 0, 1}, Expected{"body", 100, 150, 0, 1},
                              Expected{"head", 160, 150, 90, 1}, Expected{"tail", 70, 160, 0, 2}})
        expectWorld(*armature, e);
    // Nothing moves without an animation.
    armature->advanceTime(1);
    expectWorld(*armature, {"head", 160, 150, 90, 1});
}

TEST_F(FigureTest, KeyFramesTweenMidAnimation)
{
    auto armature = build();
    ASSERT_TRUE(armature->gotoAndPlay("walk", 0).ok());
    EXPECT_EQ(armature->lastAnimationName(), "walk");
    struct Step {
        double advance;
        std::vector<Expected> bones;
        int headPicture;
    };
    const std::vector<Step> steps = {
        // Linear between x 4 and 10; the head turns a quarter of its 90 degrees.
        {0.25, {{"body", 107, 150, 0, 1}, {"head", 167, 150, 112.5, 1}, {"tail", 77, 160, 0, 2}}, 0},
        // Eased in from 10 back to 4: a cubic at half way is 1/8 of the way.
        {0.5, {{"body", 109.25, 150, 0, 1}, {"head", 169.25, 150, 157.5, 1}}, 1},
        // The second play starts over.
        {0.25, {{"body", 104, 150, 0, 1}, {"head", 164, 150, 90, 1}}, 0},
    };
    for (const Step& s : steps) {
        armature->advanceTime(s.advance);
        for (const Expected& e : s.bones)
            expectWorld(*armature, e);
        EXPECT_EQ(armature->getBone("head")->displayIndex(), s.headPicture);
    }
}

TEST_F(FigureTest, LoopsThenCompletesOnceAfterTheLast)
{
    auto armature = build();
    Completions done(*armature);
    // Its own settings: a fade of 0.5 s, then two plays of 1 s.
    ASSERT_TRUE(armature->gotoAndPlay("walk").ok());
    int steps = 0;
    while (done.names.empty() && steps < 100) {
        armature->advanceTime(0.125);
        ++steps;
    }
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(done.names, std::vector<std::string>{"walk"});
    EXPECT_FALSE(armature->isPlaying());
    EXPECT_TRUE(armature->isComplete());
    // It holds the last key frame.
    expectWorld(*armature, {"head", 164, 150, 180, 1});
    for (int i = 0; i < 10; ++i)
        armature->advanceTime(1);
    EXPECT_EQ(done.names.size(), 1u);

    // A loop count given replaces the animation's; an endless one never completes.
    ASSERT_TRUE(armature->gotoAndPlay("walk", 0, 0.5, 3).ok());
    for (int i = 0; i < 11; ++i)
        armature->advanceTime(0.125);
    EXPECT_EQ(done.names.size(), 1u);
    armature->advanceTime(0.125);
    EXPECT_EQ(done.names.size(), 2u);
    ASSERT_TRUE(armature->gotoAndPlay("idle").ok());
    for (int i = 0; i < 100; ++i)
        armature->advanceTime(1.3);
    EXPECT_EQ(done.names.size(), 2u);
    EXPECT_TRUE(armature->isPlaying());
}

TEST_F(FigureTest, FadeInBlendsFromTheCurrentPose)
{
    auto armature = build();
    ASSERT_TRUE(armature->gotoAndPlay("idle", 0).ok());
    armature->advanceTime(1);
    // Idle at one second: up 4 and stretched to 1.5 in y.
    const auto body = armature->getBone("body");
    EXPECT_XY_NEAR(body->worldMatrix().transformPoint(0, 0), 100, 146);

    ASSERT_TRUE(armature->gotoAndPlay("walk", 0.5).ok());
    // The new animation shows from the next advance.
    EXPECT_XY_NEAR(body->worldMatrix().transformPoint(0, 0), 100, 146);
    armature->advanceTime(0.25);
    // Half way from (0, -4, 1.5) to walk's first pose (4, 0, 1).
    EXPECT_NEAR(body->animated().x, 2, 1e-12);
    EXPECT_NEAR(body->animated().y, -2, 1e-12);
    EXPECT_NEAR(body->animated().scaleY, 1.25, 1e-12);
    EXPECT_XY_NEAR(body->worldMatrix().transformPoint(0, 0), 102, 148);
    EXPECT_XY_NEAR(body->worldMatrix().deltaTransformPoint({0, 1}), 0, 1.25);
    // The fade over, walk starts from its first frame and plays on.
    armature->advanceTime(0.25);
    EXPECT_XY_NEAR(body->worldMatrix().transformPoint(0, 0), 104, 150);
    armature->advanceTime(0.25);
    EXPECT_XY_NEAR(body->worldMatrix().transformPoint(0, 0), 107, 150);

    // A fade of 0 switches at the next advance.
    ASSERT_TRUE(armature->gotoAndPlay("idle", 0).ok());
    armature->advanceTime(0);
    EXPECT_XY_NEAR(body->worldMatrix().transformPoint(0, 0), 100, 150);
}

TEST_F(FigureTest, AnimationsSwitchAndHidePictures)
{
    platform::display::Stage::setCurrent(nullptr);
    auto stage = platform::display::Stage::create(400, 400);
    auto armature = build();
    stage->addChild(armature->display());
    platform::display::NullRenderer renderer;
    auto drawnQuads = [&] {
        stage->render(renderer);
        return renderer.frameQuads();
    };
    EXPECT_EQ(drawnQuads(), 2);
    ASSERT_TRUE(armature->gotoAndPlay("idle", 0).ok());
    armature->advanceTime(1.6);
    EXPECT_EQ(armature->getBone("head")->displayIndex(), -1);
    EXPECT_EQ(armature->getBone("head")->display(), nullptr);
    EXPECT_EQ(drawnQuads(), 1);
    armature->advanceTime(0.5);
    EXPECT_EQ(drawnQuads(), 2);
    stage.reset();
    platform::display::Stage::setCurrent(nullptr);
}

TEST_F(FigureTest, CompletionListenersMayChainDropOrDisposeTheArmature)
{
    auto armature = build();
    armature->addEventListener(AnimationEvent::COMPLETE, [&](platform::Event& e) {
        auto& event = static_cast<AnimationEvent&>(e);
        EXPECT_EQ(event.armature(), armature.get());
        EXPECT_EQ(armature->lastAnimationName(), "walk");
        EXPECT_TRUE(armature->gotoAndPlay("idle", 0).ok());
    });
    ASSERT_TRUE(armature->gotoAndPlay("walk", 0, -1, 1).ok());
    armature->advanceTime(1.5);
    EXPECT_EQ(armature->lastAnimationName(), "idle");
    EXPECT_TRUE(armature->isPlaying());
    armature->advanceTime(1);
    EXPECT_XY_NEAR(armature->getBone("body")->worldMatrix().transformPoint(0, 0), 100, 146);

    // The last owner let go from inside the event.
    auto doomed = build();
    std::weak_ptr<Armature> watch = doomed;
    doomed->addEventListener(AnimationEvent::COMPLETE, [&](platform::Event&) {
        doomed->dispose();
        doomed.reset();
    });
    ASSERT_TRUE(doomed->gotoAndPlay("walk", 0, -1, 1).ok());
    Armature* raw = doomed.get();
    raw->advanceTime(2);
    EXPECT_TRUE(watch.expired());
}

TEST_F(FigureTest, AnUnknownAnimationChangesNothing)
{
    skeleton_test::Warnings warnings;
    auto armature = build();
    ASSERT_TRUE(armature->gotoAndPlay("walk", 0).ok());
    const auto status = armature->gotoAndPlay("gallop");
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.error().find("gallop"), std::string::npos);
    EXPECT_TRUE(warnings.contains("gallop"));
    EXPECT_EQ(armature->lastAnimationName(), "walk");
    EXPECT_TRUE(armature->hasAnimation("idle"));
    EXPECT_EQ(armature->animationNames(), (std::vector<std::string>{"walk", "idle"}));
}

TEST_F(FigureTest, DisposeTakesItOffTheDisplayAndTheClock)
{
    auto stage = platform::display::Stage::create(100, 100);
    auto armature = build();
    stage->addChild(armature->display());
    WorldClock::clock().add(armature);
    armature->dispose();
    EXPECT_TRUE(armature->disposed());
    EXPECT_EQ(armature->display()->parent(), nullptr);
    EXPECT_FALSE(WorldClock::clock().contains(armature.get()));
    EXPECT_EQ(WorldClock::clock().size(), 0u);
    EXPECT_FALSE(armature->gotoAndPlay("walk").ok());
    armature->advanceTime(1);
    armature->dispose();
    // A disposed armature does not go back on the clock.
    WorldClock::clock().add(armature);
    EXPECT_EQ(WorldClock::clock().size(), 0u);
}

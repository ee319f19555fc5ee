/*
 * Drives the widget from construction to destruction on a real stage and checks what it leaves on
 * the shared animation clock, the display tree, the asset registry and the log. A widget built
 * while its atlas is registered is ready when the constructor returns; with held bytes alone it
 * becomes ready on a later runtime step. Playing then puts its armature on the clock and a frame
 * listener on its sprite, and stopping or destroying takes both off again. Time passes just
 * through the runtime's step and advance, so each test decides exactly when loads and completions
 * arrive. Clock and registry outlive a single widget, so the order of setup, stepping and teardown
 * matters throughout.
 */
#include "vantel/ui/KestrixUI.hpp"

#include "vantel/display/SpriteVantel.hpp"
#include "vantel/events/EventBasic.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/display/EnterFrameEvent.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/skeleton/WorldClock.hpp"

#include "game/vantel/VantelFixture.hpp"
#include "game/vantel/ui/FigureAssets.hpp"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace bramble {
namespace {

using platform::skeleton::AnimationEvent;
using platform::skeleton::WorldClock;

// Passed as the loop count where a case leaves the number of plays to the animation's own data.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Opens up what the figures deriving from the widget use, and records its frame hook.
class Probe : public KestrixUI {
public:
    using KestrixUI::KestrixUI;

    // Returned by reference, so the result follows the member and reads null once the widget is
    // destroyed. A test that needs the old armature afterwards must copy the pointer first.
    const std::shared_ptr<platform::skeleton::Armature>& armature() const { return _dgArmature; }
    const std::shared_ptr<platform::display::Sprite>& armatureDisplay() const { return _dgDisplay; }
    bool playing() const { return _isPlaying; }
    const std::string& atlasName() const { return _textureAtlasName; }
    const std::string& animationSet() const { return _animationName; }
    bool autoPlay() const { return _autoPlay; }

    // The clock's time at each frame hook.
    std::vector<double> frameTimes;

protected:
    // Adds one entry per hook call, so the vector's size counts the frames the widget took part
    // in, and its last entry tells whether the hook ran before or after the clock moved.
    void onEnterFrame(platform::display::EnterFrameEvent&) override
    {
        frameTimes.push_back(WorldClock::clock().time());
    }
};

// Widgets are locals of the test bodies, so they are gone before TearDown runs, while the stage,
// the content sprite and the recorded events live on in the fixture. That lets listeners capture
// the fixture itself.
class KestrixUITest : public vantel_test::VantelFixture {
protected:
    void SetUp() override
    {
        // The base goes first because the runtime used further down comes from it.
        VantelFixture::SetUp();
        // The clock is one shared object, so time or armatures left by an earlier test would spoil
        // the size and time checks. TearDown resets it again for whatever runs next.
        WorldClock::clock().reset();
        GetVantelAssets::setScaleFactor(1);
        stage = platform::display::Stage::create(200, 100);
        // Hands over a raw pointer; the fixture's own shared pointer is what keeps the stage alive
        // during the test.
        platform::display::Stage::setCurrent(stage.get());
        stage->attachToRuntime(runtime);
        content = std::make_shared<SpriteVantel>();
        stage->addChild(content);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the stage leaves the runtime while the base fixture is still
        // up.
        stage->detachFromRuntime();
        WorldClock::clock().reset();
        VantelFixture::TearDown();
    }

    // The figure's pack held and its atlas made, as after the start-up.
    void loadFigure()
    {
        // Holding the pack supplies the skeleton documents; registering the atlas next spares the
        // widget the wait, so a test can use it without stepping the runtime.
        figure_assets::holdFigure();
        atlas = figure_assets::registerFigureAtlas();
    }

    // Counts the events of that type and keeps the last one.
    void listen(KestrixUI& widget, const std::string& type)
    {
        // The type is captured by value because the parameter is a reference that may be gone by
        // the time an event arrives. An event that is not an EventBasic is still counted, but
        // leaves the last target and data as they were.
        widget.addEventListener(type, [this, type](platform::Event& event) {
            heard.push_back(type);
            if (auto* basic = dynamic_cast<vantel::EventBasic*>(&event)) {
                lastTarget = basic->realTarget().address();
                lastData = basic->data();
            }
        });
    }

    // Needs a ready widget, since the bone pointer is null before that. Upward is negative: the
    // wave takes the head from 0 to below -10.
    double headY(const Probe& widget) const { return widget.getBone("head")->animated().y; }

    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<SpriteVantel> content;
    std::shared_ptr<platform::display::TextureAtlas> atlas;
    std::vector<std::string> heard;
    // Kept as a bare address for comparison with a widget and not dereferenced, so it may outlast
    // the widget it names.
    const void* lastTarget = nullptr;
    std::any lastData;
};

TEST_F(KestrixUITest, IsReadyAndPlayingWhenItsConstructorReturnsOnARegisteredAtlas)
{
    // No runtime step follows in this test, so all that is checked below must have happened inside
    // the constructor.
    loadFigure();
    Probe widget(content, "figure");

    EXPECT_TRUE(widget.isReady());
    ASSERT_NE(widget.armature(), nullptr);
    EXPECT_EQ(widget.armatureDisplay()->parent(), content.get());
    EXPECT_NE(widget.getBone("head"), nullptr);
    EXPECT_EQ(widget.getBone("ear"), nullptr);
    EXPECT_TRUE(widget.playing());
    EXPECT_TRUE(WorldClock::clock().contains(widget.armature().get()));
    // A figure applies its look and its first animation straight away.
    EXPECT_TRUE(widget.changeAnimation("wave").ok());
    // Log lines that start with "w:" are warnings; none may come from a normal build.
    EXPECT_EQ(log->count("w:"), 0u);
}

// With just the bytes held, nothing is attached to the sprite until the atlas exists. The listener
// can therefore be added after construction and still hear READY.
TEST_F(KestrixUITest, BuildsWhenAnAtlasMadeFromHeldBytesArrives)
{
    figure_assets::holdFigure();
    Probe widget(content, "figure");
    listen(widget, KestrixUI::READY);

    EXPECT_FALSE(widget.isReady());
    EXPECT_EQ(widget.getBone("head"), nullptr);
    EXPECT_EQ(content->numChildren(), 0);

    runtime.step();
    EXPECT_TRUE(GetVantelAssets::existTextureAtlas("figure"));
    EXPECT_TRUE(widget.isReady());
    ASSERT_EQ(heard, std::vector<std::string>{"ready"});
    EXPECT_EQ(lastTarget, &widget);
    EXPECT_TRUE(WorldClock::clock().contains(widget.armature().get()));
}

TEST_F(KestrixUITest, GivenSkeletonDataNeedsNoSkeletonDocument)
{
    // Registers the atlas but no skeleton document. A lookup of "figure_skeleton" would fail and
    // warn, so the empty log shows that the data passed in was enough.
    atlas = figure_assets::registerFigureAtlas();
    Probe widget(content, "figure", "", figure_assets::figureSkeleton());

    EXPECT_TRUE(widget.isReady());
    EXPECT_NE(widget.getBone("tail"), nullptr);
    EXPECT_EQ(log->count("w:"), 0u);
}

TEST_F(KestrixUITest, PlaysTheAnimationsOfTheSecondSkeleton)
{
    loadFigure();
    Probe widget(content, "figure", "figure_moves");

    ASSERT_TRUE(widget.isReady());
    EXPECT_TRUE(widget.armature()->hasAnimation("hop"));
    EXPECT_FALSE(widget.armature()->hasAnimation("wave"));
    // The figure's own bones, not the animation set's.
    EXPECT_NE(widget.getBone("tail"), nullptr);

    EXPECT_TRUE(widget.changeAnimation("hop").ok());
    runtime.advance(0.3);
    EXPECT_LT(widget.getBone("body")->animated().y, -2);

    // "wave" belongs to the figure's own skeleton, which the second one replaces as the source of
    // animations. The refused change costs one warning and leaves "hop" as the last animation.
    EXPECT_FALSE(widget.changeAnimation("wave").ok());
    EXPECT_EQ(log->count("w:"), 1u);
    EXPECT_EQ(widget.armature()->lastAnimationName(), "hop");
}

TEST_F(KestrixUITest, WithoutAutoPlayItStandsStillUntilPlay)
{
    loadFigure();
    Probe widget(content, "figure", "", nullptr, false);

    ASSERT_TRUE(widget.isReady());
    EXPECT_FALSE(widget.playing());
    EXPECT_FALSE(content->hasEventListener(platform::Event::ENTER_FRAME));
    // The change is accepted while the widget stands still, but with the armature off the clock
    // the head stays at exactly 0 through half a second of frames.
    widget.changeAnimation("wave");
    runtime.advance(0.5);
    EXPECT_EQ(headY(widget), 0);
    EXPECT_TRUE(widget.frameTimes.empty());

    widget.play();
    // A repeated play must not enter the armature twice, hence the clock size of 1 below.
    widget.play();
    EXPECT_EQ(WorldClock::clock().size(), 1u);
    runtime.advance(0.5);
    EXPECT_LT(headY(widget), -10);
    EXPECT_FALSE(widget.frameTimes.empty());
}

// Each case brackets the expected end of the animation between two advances. Its own two plays of
// 1 s end at 2 s, between 1.9 and 2.2; one play of 0.5 s ends between 0.4 and 0.7; three plays of
// 0.2 s end at 0.6, between 0.5 and 0.75.
TEST_F(KestrixUITest, RaisesCompletionAfterTheLoopCount)
{
    struct Case {
        const char* what;
        // A negative fade or duration, like a NaN loop, keeps what the animation itself defines.
        double fadeIn, duration, loop;
        double quiet;    // seconds of frames without a completion
        double complete; // more seconds, after which exactly one has come
    };
    const std::vector<Case> cases = {
        {"its own two plays of 1 s", -1, -1, kNaN, 1.9, 0.3},
        {"one play stretched to 0.5 s", 0, 0.5, 1, 0.4, 0.3},
        {"three plays of 0.2 s", 0, 0.2, 3, 0.5, 0.25},
    };
    loadFigure();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto shown = std::make_shared<SpriteVantel>();
        stage->addChild(shown);
        Probe widget(shown, "figure");
        // The list is shared by all cases, so the completion recorded in the previous one has to
        // go before the counts below mean anything.
        heard.clear();
        listen(widget, KestrixUI::ANIMATION_COMPLETE);

        ASSERT_TRUE(widget.changeAnimation("wave", c.fadeIn, c.duration, c.loop).ok());
        runtime.advance(c.quiet);
        EXPECT_TRUE(heard.empty());
        runtime.advance(c.complete);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(lastTarget, &widget);
        // The pointer form of any_cast yields null on a type mismatch instead of throwing, so
        // wrong data fails the next check rather than ending the test with an exception.
        const auto* event = std::any_cast<AnimationEvent>(&lastData);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->animationName(), "wave");
        // Completed once: no more afterwards.
        runtime.advance(1);
        EXPECT_EQ(heard.size(), 1u);
        // Also takes the sprite off the stage, so the next case starts without this figure.
        widget.destroy();
    }
}

// The animal figures chain their animations from the completion events, and a completion may
// end a figure: its own, or another's while that one's frame hook moves the clock.
TEST_F(KestrixUITest, FiguresTornDownFromInsideTheClocksCompletionsStopThere)
{
    struct Case {
        const char* what;
        bool byItsOwnCompletion; // else by the other figure's, while its own frame hook runs
        bool destroyFirst;       // destroy() before the last owner lets go
    };
    const std::vector<Case> cases = {
        {"destroyed and freed by its own listener", true, true},
        {"freed by its own listener without destroy", true, false},
        {"destroyed and freed by another's listener", false, true},
        {"freed by another's listener without destroy", false, false},
    };
    loadFigure();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The figure whose frame hook moves the clock comes first on the stage.
        auto firstShown = std::make_shared<SpriteVantel>();
        auto secondShown = std::make_shared<SpriteVantel>();
        stage->addChildAt(firstShown, 0);
        stage->addChild(secondShown);
        // Held by unique pointers so that a listener can free a figure in the middle of a frame,
        // which a local object would not allow.
        auto figure = std::make_unique<Probe>(firstShown, "figure");
        auto other = std::make_unique<Probe>(secondShown, "figure");
        runtime.step();
        figure->frameTimes.clear();

        // In the cases where the figure ends itself this reference dangles once the listener has
        // run, so it is not used after the animation has been started.
        Probe& speaker = c.byItsOwnCompletion ? *figure : *other;
        int completions = 0;
        speaker.addEventListener(KestrixUI::ANIMATION_COMPLETE, [&](platform::Event&) {
            ++completions;
            if (c.destroyFirst)
                figure->destroy();
            // Stays the last statement: it may free the widget whose event is being delivered, and
            // nothing captured is touched after it.
            figure.reset();
        });
        ASSERT_TRUE(speaker.changeAnimation("wave", 0, 0.2, 1).ok());
        // The single play lasts 0.2 s, so the completion falls early in this second and the
        // remaining frames run with the figure already gone. A leftover clock entry or frame
        // listener would show up there.
        runtime.advance(1);

        EXPECT_EQ(figure, nullptr);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(firstShown->hasEventListener(platform::Event::ENTER_FRAME));
        EXPECT_EQ(WorldClock::clock().size(), 1u) << "only the other figure plays on";
        // The one left goes on playing.
        ASSERT_TRUE(other->changeAnimation("wave").ok());
        runtime.advance(0.5);
        EXPECT_FALSE(other->frameTimes.empty());
        other.reset();
        stage->removeChild(firstShown.get());
        stage->removeChild(secondShown.get());
    }
}

TEST_F(KestrixUITest, StopTakesItOffTheClockAndTheFrames)
{
    loadFigure();
    Probe widget(content, "figure");
    listen(widget, KestrixUI::ANIMATION_COMPLETE);
    // One play of 1 s, stopped at 0.3 s. The 1.5 s that follow would carry it to 1.8 s, well past
    // its completion, if stopping did not hold it.
    widget.changeAnimation("wave", 0, 1, 1);
    runtime.advance(0.3);
    const double held = headY(widget);
    const std::size_t frames = widget.frameTimes.size();

    widget.stop();
    widget.stop();
    EXPECT_FALSE(widget.playing());
    EXPECT_FALSE(WorldClock::clock().contains(widget.armature().get()));
    EXPECT_FALSE(content->hasEventListener(platform::Event::ENTER_FRAME));
    runtime.advance(1.5);
    // Compared exactly, since a bone that no clock advances has no reason to change even by
    // rounding.
    EXPECT_EQ(headY(widget), held);
    EXPECT_EQ(widget.frameTimes.size(), frames);
    EXPECT_TRUE(heard.empty());

    // Another widget still moves the clock; the stopped one hears nothing of it.
    auto other = std::make_shared<SpriteVantel>();
    stage->addChild(other);
    // The stopped widget must also stay off a clock that is running, which the wait before this
    // could not show because nothing was playing then.
    Probe mover(other, "figure");
    runtime.advance(1.5);
    EXPECT_EQ(headY(widget), held);
    EXPECT_TRUE(heard.empty());
}

TEST_F(KestrixUITest, PlayAndStopBeforeReadyDoNothing)
{
    // The runtime is never stepped here, so the atlas does not arrive and both calls meet a widget
    // without an armature.
    figure_assets::holdFigure();
    Probe widget(content, "figure");
    widget.play();
    widget.stop();
    EXPECT_FALSE(widget.playing());
    EXPECT_EQ(WorldClock::clock().size(), 0u);
    EXPECT_FALSE(content->hasEventListener(platform::Event::ENTER_FRAME));
}

TEST_F(KestrixUITest, FiguresPlayingTogetherMoveTheClockOnceAFrame)
{
    loadFigure();
    auto second = std::make_shared<SpriteVantel>();
    stage->addChild(second);
    Probe one(content, "figure");
    Probe two(second, "figure");
    // The clock's first advance has nothing to measure from.
    runtime.step();
    const double start = WorldClock::clock().time();

    runtime.advance(1);
    // Were the clock moved by each figure's frame listener, two figures would make it run 2 s in
    // this one second. The small tolerance absorbs the rounding of many added frame times.
    EXPECT_NEAR(WorldClock::clock().time() - start, 1, 1e-6);
    // The hook runs after the clock moved.
    ASSERT_FALSE(one.frameTimes.empty());
    // Equal to the last bit, because both sides read the same clock value with no movement in
    // between.
    EXPECT_EQ(one.frameTimes.back(), WorldClock::clock().time());
    EXPECT_EQ(two.frameTimes.back(), WorldClock::clock().time());
}

TEST_F(KestrixUITest, ChangesBonesOnTopOfTheAnimation)
{
    loadFigure();
    Probe widget(content, "figure");

    widget.changeBoneColor("head", 0x336699);
    EXPECT_EQ(widget.getBone("head")->color(), 0x336699u);
    widget.changeBoneSize("body", 1.5);
    EXPECT_EQ(widget.getBone("body")->scaleX(), 1.5);
    EXPECT_EQ(widget.getBone("body")->scaleY(), 1.5);

    // Holding on to the replaced picture allows the checks below that the bone shows a different
    // object and that the old one has left the display tree.
    auto old = widget.getBone("tail")->display();
    ASSERT_NE(old, nullptr);
    widget.changeBone("hat", "tail");
    auto now = widget.getBone("tail")->display();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, old);
    EXPECT_EQ(now->texture(), atlas->getTexture("hat"));
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(log->count("w:"), 0u);
}

TEST_F(KestrixUITest, BoneAndAnimationCallsItCannotServeOnlyWarn)
{
    // The order makes the two states: the first widget is built while just the bytes are held, the
    // second after the atlas is registered. Without a runtime step the first keeps waiting,
    // although the atlas it needs now exists.
    figure_assets::holdFigure();
    Probe waiting(content, "figure");
    auto shown = std::make_shared<SpriteVantel>();
    stage->addChild(shown);
    atlas = figure_assets::registerFigureAtlas();
    Probe ready(shown, "figure");

    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"animation before ready", [&] { EXPECT_FALSE(waiting.changeAnimation("wave").ok()); }},
        {"colour before ready", [&] { waiting.changeBoneColor("head", 0); }},
        {"size before ready", [&] { waiting.changeBoneSize("head", 2); }},
        {"picture before ready", [&] { waiting.changeBone("hat", "head"); }},
        {"unknown animation", [&] { EXPECT_FALSE(ready.changeAnimation("dance").ok()); }},
        {"colour of an unknown bone", [&] { ready.changeBoneColor("ear", 0); }},
        {"size of an unknown bone", [&] { ready.changeBoneSize("ear", 2); }},
        {"picture of an unknown bone", [&] { ready.changeBone("hat", "ear"); }},
        {"unknown picture", [&] { ready.changeBone("scarf", "head"); }},
    };
    for (const auto& [what, call] : calls) {
        SCOPED_TRACE(what);
        const std::size_t before = log->count("w:");
        call();
        // Exactly one more warning per call, so a failure is neither silent nor reported twice.
        EXPECT_EQ(log->count("w:"), before + 1);
    }
    EXPECT_EQ(waiting.getBone("head"), nullptr);
    // The refused calls must leave the ready figure as it was: the unknown picture has not emptied
    // the head, and its size is unchanged.
    EXPECT_NE(ready.getBone("head")->display(), nullptr);
    EXPECT_EQ(ready.getBone("head")->scaleX(), 1);
}

TEST_F(KestrixUITest, MissingAssetsLeaveItNotReadyWithAWarning)
{
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::string animationSet;
        const char* warning; // a part of the warning's text
    };
    const auto layout = [] { GetVantelAssets::addXML("figure", figure_assets::readXml("figure.xml")); };
    const auto skeleton = [] {
        GetVantelAssets::addXML("figure_skeleton", figure_assets::readXml("figure_skeleton.xml"));
    };
    const std::vector<Case> cases = {
        {"no skeleton document", [] { figure_assets::registerFigureAtlas(); }, "", "figure_skeleton"},
        {"a skeleton document that is none",
         [] {
             figure_assets::registerFigureAtlas();
             // Well-formed XML that holds no skeleton, so parsing the document succeeds and
             // building the skeleton from it is what fails.
             GetVantelAssets::addXML("figure_skeleton", platform::xml::XmlDocument::parse("<pack/>").value());
         },
         "", "figure_skeleton"},
        {"no animation set",
         [&] {
             figure_assets::registerFigureAtlas();
             skeleton();
         },
         "figure_dances", "figure_dances_skeleton"},
        {"texture bytes that are no picture",
         [&] {
             layout();
             skeleton();
             // Layout and skeleton are both in place here, which leaves the three bytes as the one
             // cause of the missing atlas.
             GetVantelAssets::addATF("figure", platform::Bytes{1, 2, 3});
         },
         "", "no texture atlas \"figure\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Assets from the previous case would otherwise fill the gap this one is about; the scale
        // factor is then set again as in SetUp.
        GetVantelAssets::reset();
        GetVantelAssets::setScaleFactor(1);
        log->lines.clear();
        c.prepare();
        auto shown = std::make_shared<SpriteVantel>();
        stage->addChild(shown);
        Probe widget(shown, "figure", c.animationSet);
        heard.clear();
        listen(widget, KestrixUI::READY);
        // One step is enough for a good atlas to arrive. The second shows that a failed load does
        // not turn into a late READY.
        runtime.step();
        runtime.step();

        EXPECT_FALSE(widget.isReady());
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(shown->numChildren(), 0);
        EXPECT_EQ(WorldClock::clock().size(), 0u);
        ASSERT_GE(log->count("w:"), 1u);
        bool named = false;
        // Searching backwards from position 0 can match just at the start of the line, which makes
        // this a prefix test for warnings. The text sought names the asset at fault, so an
        // unrelated warning does not count.
        for (const std::string& line : log->lines)
            named = named || (line.rfind("w:", 0) == 0 && line.find(c.warning) != std::string::npos);
        EXPECT_TRUE(named) << c.warning;
        // Destroying must also work on a widget that never got an armature.
        widget.destroy();
        EXPECT_TRUE(widget.destroyed());
    }
}

TEST_F(KestrixUITest, DestroyReleasesTheArmatureAndKeepsTheAtlas)
{
    loadFigure();
    Probe widget(content, "figure");
    // Owning copies taken beforehand, because the widget gives out null after destroy and the
    // released objects could not be examined otherwise.
    auto armature = widget.armature();
    auto shown = widget.armatureDisplay();
    auto image = widget.getBone("head")->display();

    widget.destroy();
    EXPECT_TRUE(widget.destroyed());
    EXPECT_TRUE(armature->disposed());
    EXPECT_EQ(shown->parent(), nullptr);
    EXPECT_EQ(widget.armature(), nullptr);
    EXPECT_EQ(widget.getBone("head"), nullptr);
    EXPECT_EQ(WorldClock::clock().size(), 0u);
    EXPECT_FALSE(content->hasEventListener(platform::Event::ENTER_FRAME));
    EXPECT_EQ(content->parent(), nullptr);
    // The registry's atlas is still whole for the next figure.
    EXPECT_EQ(GetVantelAssets::getTextureAtlas("figure"), atlas);
    EXPECT_FALSE(atlas->texture()->disposed());
    EXPECT_FALSE(image->texture()->disposed());

    // A second destroy must change nothing.
    widget.destroy();
    EXPECT_TRUE(widget.destroyed());

    auto next = std::make_shared<SpriteVantel>();
    stage->addChild(next);
    Probe again(next, "figure");
    EXPECT_TRUE(again.isReady());
}

TEST_F(KestrixUITest, AWidgetGoneWhileItsAtlasLoadsReleasesTheAtlas)
{
    // Covers both ways a waiting widget can end: destroyed but still allocated, and freed without
    // destroy.
    const std::vector<std::pair<const char*, bool>> ways = {{"destroyed", true}, {"dropped", false}};
    for (const auto& [what, destroy] : ways) {
        SCOPED_TRACE(what);
        figure_assets::holdFigure();
        auto shown = std::make_shared<SpriteVantel>();
        stage->addChild(shown);
        auto widget = std::make_unique<Probe>(shown, "figure");
        heard.clear();
        listen(*widget, KestrixUI::READY);
        if (destroy)
            widget->destroy();
        else
            widget.reset();

        runtime.step();
        // The atlas finishes with nobody waiting for it, so it must not end up in the registry.
        EXPECT_FALSE(GetVantelAssets::existTextureAtlas("figure"));
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(WorldClock::clock().size(), 0u);
        // The pack itself stays held, so the atlas can be made again.
        EXPECT_TRUE(GetVantelAssets::existATF("figure"));
        // Null in the dropped case, where there is no widget left to ask.
        if (widget) {
            EXPECT_EQ(widget->armature(), nullptr);
        }
    }
}

TEST_F(KestrixUITest, CloneTakesTheSameAssetsOnANewSprite)
{
    loadFigure();
    const auto skeleton = figure_assets::figureSkeleton();
    Probe widget(content, "figure", "figure_moves", skeleton, false);

    // The copy is a plain KestrixUI without the probe's accessors, so its settings are read from
    // their effects: an empty clock for no auto-play, and a working "hop", which just the second
    // skeleton has, for the animation set.
    std::shared_ptr<KestrixUI> copy = widget.clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isReady());
    EXPECT_NE(copy->content(), widget.content());
    EXPECT_NE(std::dynamic_pointer_cast<SpriteVantel>(copy->content()), nullptr);
    // Not auto-playing either, and with the animation set.
    EXPECT_EQ(WorldClock::clock().size(), 0u);
    EXPECT_TRUE(copy->changeAnimation("hop").ok());
    copy->destroy();
}

} // namespace
} // namespace bramble

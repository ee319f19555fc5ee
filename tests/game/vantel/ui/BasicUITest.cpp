/*
 * Tests BasicUI, a widget that wraps one display object, forwards geometry and child operations to
 * it, and tells signals and then event listeners what happens. Much of it concerns lifetime: a
 * listener may destroy or free the widget during a dispatch, handles may outlive it, and destroy()
 * may be called twice. After destroy() the content is gone; dispatching is then harmless, while
 * operations that need the content throw. The last tests check that default positions, layouts and
 * flattening use the content's own coordinates.
 */
#include "vantel/ui/BasicUI.hpp"

#include "vantel/display/SpriteVantel.hpp"
#include "vantel/events/EventBasic.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"

#include "game/vantel/ui/LayoutFixture.hpp"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bramble {
namespace {

namespace display = platform::display;

// Counts its teardown hook and whether the content was still there when it ran.
class CountingUI : public BasicUI {
public:
    using BasicUI::BasicUI;
    int preDestroys = 0;
    // Starts as false, so a hook that did not run fails the check as well.
    bool hadContent = false;

protected:
    // Only records what it sees. content() must still be set here, since this is a subclass's
    // chance to use it before the teardown.
    void onPreDestroy() override
    {
        ++preDestroys;
        hadContent = content() != nullptr;
    }
};

class BasicUITest : public ui_test::LayoutFixture {
protected:
    // The sprite is put on the fixture's stage, so the content of the widget has a parent from the
    // start.
    std::shared_ptr<SpriteVantel> placedSprite()
    {
        auto sprite = std::make_shared<SpriteVantel>();
        stage->addChild(sprite);
        return sprite;
    }
};

TEST_F(BasicUITest, ShowAndHideTellTheSignalThenTheListeners)
{
    BasicUI ui(placedSprite());
    ASSERT_EQ(std::any_cast<BasicUI*>(ui.data()), &ui) << "without data the widget is its own data";

    std::vector<std::string> heard;
    const BasicUI* target = nullptr;
    BasicUI* data = nullptr;
    ui.addSignal([&](const std::string& type) { heard.push_back("signal " + type); });
    const platform::EventListener listener = [&](platform::Event& event) {
        // The cast to a reference throws if the event is of another type, so a wrong event class
        // cannot pass unnoticed.
        auto& basic = dynamic_cast<vantel::EventBasic&>(event);
        heard.push_back("event " + event.type());
        // The cast from address() is unchecked, so what it gives is only compared with the
        // widget's address and not used further.
        target = static_cast<const BasicUI*>(basic.realTarget().address());
        data = std::any_cast<BasicUI*>(basic.data());
    };
    ui.addEventListener(BasicUI::SHOWN, listener);
    ui.addEventListener(BasicUI::HIDDEN, listener);

    ui.hide();
    EXPECT_FALSE(ui.content()->visible());
    ui.show();
    EXPECT_TRUE(ui.content()->visible());
    // For each call the signal comes before the event, and both carry the same type string.
    EXPECT_EQ(heard, (std::vector<std::string>{"signal UIBasic.HIDDEN", "event UIBasic.HIDDEN",
                                               "signal UIBasic.SHOWN", "event UIBasic.SHOWN"}));
    EXPECT_EQ(target, &ui);
    EXPECT_EQ(data, &ui);

    // The payload is wrapped in std::string on purpose: std::any keeps the exact type, so a bare
    // literal would be held as a character pointer and the any_cast below would throw.
    BasicUI given(placedSprite(), "none", std::string("payload"));
    EXPECT_EQ(std::any_cast<std::string>(given.data()), "payload");
}

TEST_F(BasicUITest, ADispatchEndsWhereAListenerDestroyedOrFreedTheWidget)
{
    // Each case picks who ends the widget, a signal or the first event listener, and how. The
    // expected list stops at that listener: whatever is missing from it must not be called.
    struct Case {
        const char* what;
        bool bySignal;
        bool free; // else destroy
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"a signal listener frees it", true, true, {"signal"}},
        {"a signal listener destroys it", true, false, {"signal"}},
        {"an event listener frees it", false, true, {"signal", "first"}},
        {"an event listener destroys it", false, false, {"signal", "first"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto widget = std::make_unique<BasicUI>(placedSprite());
        std::vector<std::string> heard;
        // Runs from inside the widget's own dispatch. With free set, the widget no longer exists
        // when control returns to that dispatch, so it must learn this without touching its
        // members. The listeners do nothing after end() for the same reason.
        auto end = [&] {
            if (c.free)
                widget.reset();
            else
                widget->destroy();
        };
        widget->addSignal([&](const std::string&) {
            heard.push_back("signal");
            if (c.bySignal)
                end();
        });
        widget->addEventListener("go", [&](platform::Event&) {
            heard.push_back("first");
            if (!c.bySignal)
                end();
        });
        widget->addEventListener("go", [&](platform::Event&) { heard.push_back("second"); });
        // After a freeing case this pointer dangles, so the check below looks at the unique_ptr
        // instead: null when freed, still set when only destroyed.
        BasicUI* raw = widget.get();
        vantel::EventBasic event("go", raw);
        raw->dispatch(event);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(widget == nullptr, c.free);
    }
}

TEST_F(BasicUITest, AListenerHandleDetachesWhenItGoesAndMayOutliveTheWidget)
{
    auto widget = std::make_unique<BasicUI>(placedSprite());
    int heard = 0;
    vantel::EventBasic event("go", widget.get());
    {
        // The handle lives only in this inner block, and its destruction alone must detach the
        // listener. The second dispatch then leaves the count at 1.
        platform::ListenerHandle handle = widget->listen("go", [&](platform::Event&) { ++heard; });
        widget->dispatch(event);
        EXPECT_TRUE(widget->hasEventListener("go"));
    }
    EXPECT_FALSE(widget->hasEventListener("go"));
    widget->dispatch(event);
    EXPECT_EQ(heard, 1);

    // This handle is kept past both destroy() and the deletion of the widget. Releasing it last
    // must not reach into the freed object.
    platform::ListenerHandle late = widget->listen("go", [&](platform::Event&) { ++heard; });
    widget->destroy();
    // Listening on a destroyed widget is allowed, but gives a handle that is connected to nothing.
    EXPECT_FALSE(widget->listen("go", [](platform::Event&) {}).connected());
    widget.reset();
    late.reset();
}

TEST_F(BasicUITest, RemoveListenersDetachesEveryListenerAdded)
{
    BasicUI ui(placedSprite());
    int first = 0, second = 0, other = 0;
    // The listeners are kept in named variables because removeEventListener() has to be given the
    // one to remove.
    const platform::EventListener a = [&](platform::Event&) { ++first; };
    const platform::EventListener b = [&](platform::Event&) { ++second; };
    const platform::EventListener c = [&](platform::Event&) { ++other; };
    ui.addEventListener("tap", a);
    ui.addEventListener("tap", b);
    ui.addEventListener("other", c);

    vantel::EventBasic tap("tap", &ui);
    ui.dispatch(tap);
    EXPECT_EQ(first + second, 2) << "both listeners of one type are called";

    ui.removeEventListener("tap", b);
    ui.dispatch(tap);
    EXPECT_EQ(first, 2) << "removing one listener keeps the other";
    EXPECT_EQ(second, 1);

    // Puts the type back to two listeners, so a removal that dropped just one of them would leave
    // "tap" occupied and fail below.
    ui.addEventListener("tap", b);
    int signalled = 0;
    ui.addSignal([&](const std::string&) { ++signalled; });
    ui.removeListeners();
    ui.dispatch(tap);
    vantel::EventBasic otherEvent("other", &ui);
    ui.dispatch(otherEvent);
    EXPECT_FALSE(ui.hasEventListener("tap")) << "not only the last listener of the type";
    EXPECT_FALSE(ui.hasEventListener("other"));
    // Still 2 + 1 + 0 from the earlier dispatches: neither of the last two reached a listener.
    EXPECT_EQ(first + second + other, 3);
    // removeListeners() clears signals as well as event listeners.
    EXPECT_EQ(signalled, 0);
}

TEST_F(BasicUITest, DestroysOnce)
{
    auto parent = placedSprite();
    // The test keeps its own reference to the content, so its state can still be examined once the
    // widget has let go of it.
    auto content = std::make_shared<SpriteVantel>();
    parent->addChild(content);
    // Gives the content a child, so that finding none after the teardown proves something.
    content->addChild(std::make_shared<display::Quad>(4, 4));
    CountingUI ui(content);
    int heard = 0;
    ui.addEventListener("tap", [&](platform::Event&) { ++heard; });

    ui.destroy();
    // The second call must do nothing; running the teardown again would raise the hook count to 2.
    ui.destroy();
    EXPECT_TRUE(ui.destroyed());
    EXPECT_EQ(ui.preDestroys, 1);
    EXPECT_TRUE(ui.hadContent) << "the hook runs before the content goes";
    EXPECT_EQ(ui.content(), nullptr);
    EXPECT_TRUE(content->destroyed()) << "the content's own teardown ran";
    EXPECT_EQ(content->parent(), nullptr);
    EXPECT_EQ(content->numChildren(), 0);
    // On a destroyed widget addSignal() adds nothing and returns 0.
    EXPECT_EQ(ui.addSignal([](const std::string&) {}), 0u);
    EXPECT_FALSE(ui.hasEventListener("tap"));
    vantel::EventBasic tap("tap", &ui);
    ui.dispatch(tap);
    EXPECT_EQ(heard, 0);
}

TEST_F(BasicUITest, ChildOperationsCheckTheirArguments)
{
    EXPECT_THROW(
        {
            try {
                BasicUI ui(nullptr);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(),
                             "UIBasic :: constructor - L'argument de type DisplayObject ne peut être null.");
                // The inner catch compares the message, and throwing again lets EXPECT_THROW check
                // the type. If the constructor accepted null, nothing would be thrown and the
                // outer check would fail.
                throw;
            }
        },
        std::invalid_argument);

    // Three widgets for the three kinds of check: content that can hold children, content that
    // cannot, and no content at all after destroy().
    BasicUI sprite(placedSprite());
    BasicUI quad(std::make_shared<display::Quad>(2, 2));
    BasicUI gone(placedSprite());
    gone.destroy();
    const auto child = std::make_shared<display::Quad>(1, 1);

    struct Case {
        const char* text;
        std::function<void()> call;
    };
    // The texts are compared character by character, including the double space in two of them.
    // The pairs also fix the order of the checks: with both the child and the content missing,
    // addChildAt() complains about the child but removeChild() about the content.
    const std::vector<Case> cases{
        {"UIBasic :: addChild - L'argument child de type DisplayObject ne peut être null.",
         [&] { sprite.addChild(nullptr); }},
        {"UIBasic :: addChild - DisplayObject ne peut être null.", [&] { gone.addChild(child); }},
        {"UIBasic ::  addChild - L'argument content doit être un DisplayObjectContainer.",
         [&] { quad.addChild(child); }},
        {"UIBasic :: addChildAt - L'argument child de type DisplayObject ne peut être null.",
         [&] { gone.addChildAt(nullptr, 0); }},
        {"UIBasic :: addChildAt - DisplayObject ne peut être null.", [&] { gone.addChildAt(child, 0); }},
        {"UIBasic ::  addChildAt - L'argument content doit être un DisplayObjectContainer.",
         [&] { quad.addChildAt(child, 0); }},
        {"UIBasic :: removeChild - DisplayObject ne peut être null.", [&] { gone.removeChild(nullptr); }},
        {"UIBasic :: removeChild - L'argument child de type DisplayObject ne peut être null.",
         [&] { sprite.removeChild(nullptr); }},
        {"UIBasic :: removeChild - L'argument content doit être un DisplayObjectContainer.",
         [&] { quad.removeChild(child); }},
        {"UIBasic :: show - DisplayObject ne peut être null.", [&] { gone.show(); }},
        {"UIBasic :: hide - DisplayObject ne peut être null.", [&] { gone.hide(); }},
        {"UIBasic :: removeFromParent - DisplayObject ne peut être null.", [&] { gone.removeFromParent(); }},
        {"UIBasic :: registerDefaultPosition - DisplayObject ne peut être null.",
         [&] { gone.registerDefaultPosition(); }},
        {"UIBasic :: registerDefaultScale - DisplayObject ne peut être null.",
         [&] { gone.registerDefaultScale(); }},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "no error: " << c.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }

    EXPECT_EQ(sprite.addChild(child), child);
    const auto first = std::make_shared<display::Quad>(1, 1);
    // The sprite already holds a child, so index 0 for the new one shows that it was put in front
    // and not appended.
    EXPECT_EQ(sprite.addChildAt(first, 0), first);
    EXPECT_EQ(sprite.contentAsContainer()->getChildIndex(first.get()), 0);
    EXPECT_EQ(sprite.removeChild(child), child);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(BasicUITest, ForwardsTheContentsGeometry)
{
    auto parent = placedSprite();
    parent->setX(100);
    parent->setY(50);
    auto content = std::make_shared<display::Sprite>();
    parent->addChild(content);
    BasicUI ui(content);

    ui.setScale(2);
    EXPECT_DOUBLE_EQ(content->scaleX(), 2);
    EXPECT_DOUBLE_EQ(content->scaleY(), 2);
    // Makes the two scales differ, 2 across and 3 down; with equal values the next check could not
    // tell which one scale() reads.
    ui.setScaleY(3);
    EXPECT_DOUBLE_EQ(ui.scale(), 2) << "reads the horizontal scale";

    ui.move(10, 20);
    EXPECT_EQ(ui.position(), (display::Point{10, 20}));
    // The parent at (100, 50) plus the position (10, 20) gives (110, 70). Converting through the
    // content itself would add its position and its scales of 2 and 3 again, giving (130, 130).
    EXPECT_EQ(ui.localToGlobal(), (display::Point{110, 70})) << "converted by the content's parent";
    ui.setPosition({1, 2});
    EXPECT_DOUBLE_EQ(content->y(), 2);

    ui.setClipRect(display::Rectangle{0, 0, 5, 5});
    EXPECT_TRUE(content->clipRect().has_value());
    EXPECT_EQ(ui.contentAsSprite(), content);
    EXPECT_EQ(ui.contentAsQuad(), nullptr);

    BasicUI quad(std::make_shared<display::Quad>(3, 3));
    // A quad is not a sprite, so asking for its clip rectangle gives none instead of an error.
    EXPECT_FALSE(quad.clipRect().has_value());
    EXPECT_NE(quad.contentAsQuad(), nullptr);
    EXPECT_EQ(quad.contentAsContainer(), nullptr);
}

TEST_F(BasicUITest, BuildsItsLayoutBeforeTakingTheDefaults)
{
    auto content = placedSprite();
    // Position and scale are set before the widget is built, because its constructor takes the
    // defaults from the content as it finds it.
    content->setX(10);
    content->setY(20);
    content->setScale(2);
    CountingUI ui(content, "sprite");
    EXPECT_EQ(ui.defaultPosition(), (display::Point{10, 20}));
    EXPECT_EQ(ui.defaultScale(), (display::Point{2, 2}));
    // The dotted path walks from child to child by name. A missing name is reported as false by
    // canResolveUI() and becomes an exception only when the second argument of resolveUI() is
    // true.
    EXPECT_NE(ui.resolveUI("sCloud.sInner.iDeep"), nullptr);
    EXPECT_FALSE(ui.canResolveUI("sCloud.nothing"));
    EXPECT_THROW(ui.resolveUI("sCloud.nothing", true), std::invalid_argument);

    ui.move(30, 40);
    // The default position is a stored copy, so after a move it has to be registered again to
    // become (30, 40).
    ui.registerDefaultPosition();
    EXPECT_EQ(ui.defaultPosition(), (display::Point{30, 40}));

    // A layout needs a container: the builder's warning, and the widget lives on.
    BasicUI quad(std::make_shared<display::Quad>(3, 3), "image");
    EXPECT_EQ(log->count("w:UIBuilder :: build -> Le paramètre 'DisplayObjectContainer' ne peut être null."),
              1u);
    // An unknown layout name is not fatal either: it is logged once and the content stays empty.
    BasicUI unknown(placedSprite(), "nowhere");
    EXPECT_EQ(unknown.contentAsContainer()->numChildren(), 0);
    EXPECT_EQ(log->count("w:UIBuilder :: no layout \"nowhere\""), 1u);
}

TEST_F(BasicUITest, FlatAndCenterKeepsThePictureWhereItWas)
{
    auto content = placedSprite();
    content->addChild(std::make_shared<display::Quad>(120, 100));
    auto right = content->addChild(std::make_shared<display::Quad>(80, 50));
    // The second quad starts where the first ends, so the picture covers 120 + 80 = 200 across and
    // the taller height of 100, with its middle at (100, 50).
    right->setX(120);
    BasicUI ui(content);
    ui.move(10, 20);

    ui.flatAndCenter();
    // Stops the test here if the children were not merged, before the first child is read as an
    // image.
    ASSERT_EQ(content->numChildren(), 1);
    auto image = std::dynamic_pointer_cast<display::Image>(content->getChildAt(0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(right->parent(), nullptr) << "the old children are torn down";
    // The image is moved back by half its size, and the widget forward by the same amount, from
    // (10, 20) to (110, 70). The top left corner stays at 110 - 100 = 10 and 70 - 50 = 20, so only
    // the origin has moved to the middle.
    EXPECT_EQ((display::Point{image->x(), image->y()}), (display::Point{-100, -50}));
    EXPECT_EQ(ui.position(), (display::Point{110, 70}));
}

} // namespace
} // namespace bramble

/*
 * Checks the basic button that wraps a display object: press and release, the active and inactive
 * clicks, enabling, the focus hand-over and the teardown. The fixture wraps a plain quad and keeps
 * its own reference to it, so a test can read the scale, the parent and the touchable flag
 * straight from the content. Touches are sent at stage points, and a recorder notes each event
 * with its data and the button that raised it. Focus works as a pair of calls: beforeFocus
 * remembers the place and holds a callback for the next active click, and afterFocus puts the
 * content back.
 */
#include "views/components/uis/UIButton.hpp"

#include "vantel/events/EventBasic.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"

#include "game/views/components/WidgetFixture.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::UIButton;
using Names = std::vector<std::string>;

// What a listener heard: "type:data" with the data read as text, and who raised it.
struct Heard {
    Names events;
    // Used for comparing addresses and not for access, so it may be left over from a button that
    // is gone.
    const void* target = nullptr;

    // The listener holds a pointer to this object, so the object has to stay where it is while a
    // button can still raise events. Assigning {} to it between cases is fine, as the address
    // stays the same.
    platform::EventListener listener()
    {
        return platform::EventListener([this](platform::Event& event) {
            auto& basic = dynamic_cast<bramble::vantel::EventBasic&>(event);
            // The pointer form of any_cast gives null instead of throwing, so data of another type
            // shows up as "?" in the list.
            const auto* text = std::any_cast<std::string>(&basic.data());
            events.push_back(event.type() + ":" + (text ? *text : std::string("?")));
            target = basic.realTarget().address();
        });
    }
};

class UIButtonTest : public WidgetFixture {
protected:
    // A 200 x 100 quad at (100, 100) wrapped as a button carrying "payload".
    std::unique_ptr<UIButton> makeButton(bool autoEnable = true, std::string sound = "sndPress")
    {
        // A new quad replaces the member on each call, but the stage keeps the earlier one until
        // it is removed.
        quad = std::make_shared<platform::display::Quad>(200, 100);
        quad->setX(100);
        quad->setY(100);
        stage->addChild(quad);
        auto button = std::make_unique<UIButton>(quad, "none", std::string("payload"), autoEnable, sound);
        button->addEventListener(UIButton::CLICKED, heard.listener());
        button->addEventListener(UIButton::INACTIVE_CLICKED, heard.listener());
        return button;
    }

    std::shared_ptr<platform::display::Quad> quad;
    Heard heard;
};

TEST_F(UIButtonTest, APressShrinksAndSoundsAndTheReleaseClicksWhereverItIsLifted)
{
    struct Case {
        const char* what;
        double releaseX;
        double releaseY;
        double ratio;
        const char* sound;
    };
    for (const Case& c : {Case{"on the button", 150, 150, 0.95, "sndPress"},
                          Case{"slid off and lifted elsewhere", 900, 700, 0.95, "sndPress"},
                          Case{"without press effect, own sound", 150, 150, 1, "sndCustom"}}) {
        SCOPED_TRACE(c.what);
        mixer->clearHistory();
        heard = {};
        auto button = makeButton(true, c.sound);
        // A ratio of 1 turns the press effect off: the scale is then 1 both during the press and
        // after the release.
        button->setScaleRatioOnPress(c.ratio);
        press(150, 150);
        EXPECT_DOUBLE_EQ(quad->scaleX(), c.ratio);
        EXPECT_DOUBLE_EQ(quad->scaleY(), c.ratio);
        EXPECT_EQ(played(), Names{c.sound});
        EXPECT_TRUE(heard.events.empty()) << "the press alone does not click";
        // In the second case the finger leaves the button before it lifts. The click still comes,
        // since the button follows the touch that began on it.
        moveTo(c.releaseX, c.releaseY);
        release(c.releaseX, c.releaseY);
        EXPECT_DOUBLE_EQ(quad->scaleX(), 1);
        EXPECT_EQ(heard.events, Names{"UIButton.CLICKED:payload"});
        EXPECT_EQ(heard.target, button.get());
        // Otherwise the quad of this round would stay under the press point of the next one.
        quad->removeFromParent();
    }
}

TEST_F(UIButtonTest, AnInactiveButtonAnswersUnavailableAndKeepsTheFocusCallbackPending)
{
    auto button = makeButton();
    auto parent = addSprite();
    parent->addChild(quad);
    Names order;
    button->beforeFocus([&] { order.push_back("focus callback"); });
    // Writes to the same list as the focus callback, so the list gives the order of the two.
    button->addEventListener(UIButton::CLICKED,
                             platform::EventListener([&](platform::Event&) { order.push_back("clicked"); }));

    button->setActive(false);
    tap(150, 150);
    EXPECT_EQ(played(), Names{"sndUnavailable"});
    EXPECT_EQ(heard.events, Names{"UIButton.INACTIVE_CLICKED:payload"});
    EXPECT_TRUE(order.empty());

    // The callback survived the inactive tap. The first tap now runs it and then clicks; the
    // second finds nothing pending and just clicks.
    button->setActive(true);
    tap(150, 150);
    tap(150, 150);
    EXPECT_EQ(order, (Names{"focus callback", "clicked", "clicked"})) << "the callback runs once, first";
}

TEST_F(UIButtonTest, ADisabledButtonIgnoresTouchesAndSwitchingIsIdempotent)
{
    // With autoEnable false the button is built without listening, and enable() has to be called
    // before it reacts.
    auto button = makeButton(false);
    EXPECT_FALSE(button->listening());
    tap(150, 150);
    EXPECT_TRUE(heard.events.empty());
    EXPECT_TRUE(played().empty());

    button->enable();
    button->enable();
    EXPECT_TRUE(quad->touchable());
    tap(150, 150);
    EXPECT_EQ(heard.events.size(), 1u) << "a second enable adds no second listener";

    button->disable();
    // The repeated call must change nothing, just like the repeated enable.
    button->disable();
    EXPECT_FALSE(quad->touchable());
    tap(150, 150);
    EXPECT_EQ(heard.events.size(), 1u);
}

TEST_F(UIButtonTest, AfterFocusPutsTheButtonBackWhereItLived)
{
    auto button = makeButton();
    auto parent = addSprite();
    // A sibling on each side puts the quad at index 1, so putting it back merely first or last
    // would fail the check.
    parent->addChild(std::make_shared<platform::display::Quad>(5, 5));
    parent->addChild(quad);
    parent->addChild(std::make_shared<platform::display::Quad>(5, 5));
    quad->setScale(2);
    // Parent, index, position and scale are remembered here, so this has to come before the
    // overlay takes the content and after the scale is set to 2.
    button->beforeFocus([] {});

    // The overlay lifts it onto itself and moves it.
    auto overlay = addSprite();
    overlay->addChild(quad);
    quad->setX(700);
    quad->setScale(1.5);

    button->afterFocus();
    EXPECT_EQ(quad->parent(), parent.get());
    EXPECT_EQ(parent->getChildIndex(quad.get()), 1);
    EXPECT_DOUBLE_EQ(quad->x(), 100);
    EXPECT_DOUBLE_EQ(quad->scaleX(), 2);

    // A button that had no parent goes back on top of nothing: it stays where the overlay put it.
    auto loose = std::make_unique<UIButton>(std::make_shared<platform::display::Quad>(10, 10));
    loose->beforeFocus([] {});
    overlay->addChild(loose->content());
    loose->afterFocus();
    EXPECT_EQ(loose->content()->parent(), overlay.get());
}

TEST_F(UIButtonTest, ADestroyedOrDroppedButtonNoLongerAnswers)
{
    auto button = makeButton();
    button->destroy();
    // A second destroy has to be harmless.
    button->destroy();
    EXPECT_TRUE(button->destroyed());
    EXPECT_EQ(quad->parent(), nullptr) << "the teardown takes the content off its parent";

    // A content that outlives its button must not call back into it.
    auto kept = std::make_shared<platform::display::Quad>(200, 100);
    stage->addChild(kept);
    auto dropped = std::make_unique<UIButton>(kept);
    // The button goes without destroy(), while the stage and the test still hold its content. Its
    // destructor has to detach the touch listener, or the tap would call into freed memory; an
    // answer would also be heard as a press sound.
    dropped.reset();
    tap(50, 50);
    EXPECT_TRUE(played().empty());
}

} // namespace
} // namespace widget_test

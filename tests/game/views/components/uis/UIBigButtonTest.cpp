/*
 * Checks the big text button on a real stage: its look when active and inactive, the click it
 * raises in each state, its show and hide animations, and what is left when its art is missing.
 * Each interactive test builds a button through the fixture, taps it at its centre, and reads the
 * noted events, the sounds and the visibility of its two images. Animations are driven by
 * advancing the runtime by hand, so the order of call, advance and check matters.
 */
#include "views/components/uis/UIBigButton.hpp"

#include "vantel/events/EventBasic.hpp"
#include "platform/display/Image.hpp"

#include "game/views/components/WidgetFixture.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::UIBigButton;
using Names = std::vector<std::string>;

// Adds one list of events to the widget fixture; the listeners write into it through the captured
// fixture, so it needs no reset between tests.
class UIBigButtonTest : public WidgetFixture {
protected:
    // The button on the stage, its events noted as "type:data".
    std::unique_ptr<UIBigButton> makeButton(const char* layout)
    {
        // The data is wrapped as std::string on purpose: the listener casts to exactly that type,
        // and a plain literal would make the cast throw.
        auto button = std::make_unique<UIBigButton>(layout, "Play", std::string("go"));
        stage->addChild(button->content());
        // Both click types go into the same list, so a test sees which one was raised and that the
        // other was not.
        for (const char* type : {UIBigButton::CLICKED, UIBigButton::INACTIVE_CLICKED})
            button->addEventListener(type, platform::EventListener([this](platform::Event& event) {
                                         auto& basic = dynamic_cast<bramble::vantel::EventBasic&>(event);
                                         events.push_back(event.type() + ":" +
                                                          std::any_cast<std::string>(basic.data()));
                                     }));
        return button;
    }

    Names events;
};

TEST_F(UIBigButtonTest, EachColourIsDrawnIntoOneCentredImageWithAGreyTwin)
{
    for (const char* layout : {UIBigButton::BTN_GREEN, UIBigButton::BTN_BLUE, UIBigButton::BTN_BROWN}) {
        SCOPED_TRACE(layout);
        auto button = makeButton(layout);
        ASSERT_NE(button->activeImage(), nullptr);
        ASSERT_NE(button->inactiveImage(), nullptr);
        EXPECT_EQ(button->contentAsContainer()->numChildren(), 2);
        // The 360 x 140 button picture, centred on the content, which moved by half of it.
        EXPECT_DOUBLE_EQ(button->activeImage()->x(), -180);
        EXPECT_DOUBLE_EQ(button->activeImage()->y(), -70);
        EXPECT_DOUBLE_EQ(button->inactiveImage()->x(), -180);
        // The content moved by +180 and +70 while the picture sits at -180 and -70, so the picture
        // still starts at the stage origin and its centre is (180, 70), the point the other tests
        // tap.
        EXPECT_DOUBLE_EQ(button->x(), 180);
        EXPECT_DOUBLE_EQ(button->y(), 70);
        EXPECT_TRUE(button->active());
        EXPECT_TRUE(button->activeImage()->visible());
        EXPECT_FALSE(button->inactiveImage()->visible());

        button->setActive(false);
        EXPECT_FALSE(button->activeImage()->visible());
        EXPECT_TRUE(button->inactiveImage()->visible());
        // The next colour is placed at the same spot on the same stage, so this one has to go
        // first.
        button->destroy();
    }
}

TEST_F(UIBigButtonTest, AnInactiveButtonKeepsItsGreyLookAndRaisesTheInactiveClick)
{
    auto button = makeButton(UIBigButton::BTN_GREEN);
    bool focused = false;
    // The callback waits for the first active click. The inactive tap below must neither run it
    // nor use it up, or the second tap would leave focused false.
    button->beforeFocus([&] { focused = true; });
    button->setActive(false);
    tap(180, 70);
    EXPECT_EQ(played(), Names{"sndUnavailable"});
    EXPECT_EQ(events, Names{"UIButton.INACTIVE_CLICKED:go"});
    EXPECT_TRUE(button->inactiveImage()->visible());
    EXPECT_FALSE(focused) << "the focus callback stays pending";

    button->setActive(true);
    tap(180, 70);
    EXPECT_TRUE(focused);
    EXPECT_EQ(events.back(), "UIButton.CLICKED:go");
}

TEST_F(UIBigButtonTest, AComingSoonButtonIsInactiveFromTheStartAndKeepsItsOwnLook)
{
    auto button = makeButton(UIBigButton::BTN_COMINGSOON);
    EXPECT_FALSE(button->active());
    EXPECT_EQ(button->inactiveImage(), nullptr);
    ASSERT_NE(button->activeImage(), nullptr);
    // Going through both states shows that, with no grey twin to swap in, deactivating does not
    // hide the one picture there is.
    button->setActive(true);
    button->setActive(false);
    EXPECT_TRUE(button->activeImage()->visible());
    tap(180, 70);
    EXPECT_EQ(events, Names{"UIButton.INACTIVE_CLICKED:go"});
}

TEST_F(UIBigButtonTest, ShowingAndHidingSwitchListening)
{
    auto button = makeButton(UIBigButton::BTN_BLUE);
    button->hide();
    EXPECT_FALSE(button->visible());
    EXPECT_FALSE(button->listening());
    button->show();
    EXPECT_TRUE(button->listening());

    // Listening stops at the call, not when the shrinking ends, so a button on its way out takes
    // no more clicks.
    button->hideWithAnim();
    EXPECT_FALSE(button->listening());
    runtime.advance(0.25);
    EXPECT_NEAR(button->scaleX(), 0, 1e-9);
    EXPECT_TRUE(button->visible()) << "it stays visible at scale 0";

    // A leftover alpha, to show that showWithAnim puts it back to 1 at once instead of fading it.
    button->setAlpha(0.3);
    button->showWithAnim();
    EXPECT_TRUE(button->listening());
    EXPECT_DOUBLE_EQ(button->alpha(), 1);
    // Past half size after 0.2 seconds and at full size by 0.45; the tolerance absorbs rounding in
    // the animation steps.
    runtime.advance(0.2);
    EXPECT_GT(button->scaleX(), 0.5);
    runtime.advance(0.25);
    EXPECT_NEAR(button->scaleX(), 1, 1e-9);
    EXPECT_NEAR(button->scaleY(), 1, 1e-9);

    // A later animation replaces an earlier one.
    button->showWithAnim();
    // Half a second outlasts both animations. If the show still ran beside the hide, the scale
    // could end at 1.
    button->hideWithAnim();
    runtime.advance(0.5);
    EXPECT_NEAR(button->scaleX(), 0, 1e-9);
}

TEST_F(UIBigButtonTest, AMissingLayoutOrPictureWarnsAndLeavesAnEmptyButton)
{
    UIBigButton missing("btnNowhere", "Lost");
    EXPECT_EQ(missing.activeImage(), nullptr);
    EXPECT_GT(log->count("w:"), 0u);

    // The layouts stay and the textures go, so this button fails later than the one above: its
    // layout is found but its picture is not, which is logged as an error naming the texture.
    bramble::GetVantelAssets::reset();
    bramble::GetVantelAssets::setTextureFactor(1);
    bramble::GetVantelAssets::setScaleFactor(1);
    UIBigButton unpictured(UIBigButton::BTN_GREEN, "Play");
    EXPECT_GT(log->count("e:Error :: _parseImages -> texture = buttonGreen"), 0u);
    // Switching and destroying must both cope with a button that has no picture.
    unpictured.setActive(false);
    unpictured.destroy();
}

} // namespace
} // namespace widget_test

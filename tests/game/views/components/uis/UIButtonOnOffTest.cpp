/*
 * Checks the on/off toggle: how its state selects a picture, a text and a colour, and what a click
 * reports. The first test sets the state directly and reads the parts of the layout by path. The
 * second taps the toggle with and without autoState, and compares the value carried by the event
 * with the state afterwards.
 */
#include "views/components/uis/UIButtonOnOff.hpp"

#include "vantel/events/EventBasic.hpp"
#include "platform/display/TextField.hpp"

#include "game/views/components/WidgetFixture.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::UIButtonOnOff;

class UIButtonOnOffTest : public WidgetFixture {};

TEST_F(UIButtonOnOffTest, TheStateShowsItsPictureAndText)
{
    UIButtonOnOff toggle;
    // The cast gives null if the path leads to something other than a text field, so the assertion
    // guards the reads below.
    auto text = std::dynamic_pointer_cast<platform::display::TextField>(toggle.resolveUI("sButton.text"));
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(toggle.state()) << "starts off";

    struct Case {
        bool state;
        const char* text;
        std::uint32_t color;
    };
    // The toggle starts off, so going on first and off second makes both cases a real change.
    for (const Case& c : {Case{true, "SETTINGS_POPUP_BUTTON_ON", 0xFFDF99},
                          Case{false, "SETTINGS_POPUP_BUTTON_OFF", 0x770000}}) {
        toggle.setState(c.state);
        EXPECT_EQ(toggle.resolveUI("sButton.iOn")->visible(), c.state);
        EXPECT_EQ(toggle.resolveUI("sButton.iOff")->visible(), !c.state);
        EXPECT_EQ(text->text(), c.text) << "no catalogue installed: the key reads as itself";
        EXPECT_EQ(text->color(), c.color);
    }
}

TEST_F(UIButtonOnOffTest, AClickRaisesTheStateFlippedOnlyWithAutoState)
{
    for (const bool autoState : {false, true}) {
        SCOPED_TRACE(autoState);
        UIButtonOnOff toggle(std::string("music"), autoState);
        stage->addChild(toggle.content());
        // Starting from on, a tap without autoState reports true and leaves the toggle on; with
        // autoState it flips first, so it reports false and the toggle is off.
        toggle.setState(true);
        std::vector<bool> heard;
        toggle.addEventListener(UIButtonOnOff::CLICKED, platform::EventListener([&](platform::Event& event) {
                                    heard.push_back(std::any_cast<bool>(
                                        dynamic_cast<bramble::vantel::EventBasic&>(event).data()));
                                }));
        bool focused = false;
        toggle.beforeFocus([&] { focused = true; });
        tap(20, 20);
        EXPECT_EQ(heard, std::vector<bool>{!autoState});
        EXPECT_EQ(toggle.state(), !autoState);

        // Inactive, it still clicks with its state; the press sounds unavailable.
        toggle.setActive(false);
        // Drops the sound of the active tap, so that the list holds just the inactive one.
        mixer->clearHistory();
        tap(20, 20);
        // One event from each tap: unlike the plain button, an inactive toggle still raises
        // CLICKED.
        EXPECT_EQ(heard.size(), 2u);
        EXPECT_EQ(played(), std::vector<std::string>{"sndUnavailable"});
        EXPECT_FALSE(focused) << "the toggle runs no focus callback";
        // Clears the spot at (20, 20) for the toggle of the next round.
        toggle.destroy();
    }
}

} // namespace
} // namespace widget_test

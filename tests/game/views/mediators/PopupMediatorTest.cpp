/*
 * Checks that the common pop-up mediator turns a pop-up's close signal into a hide request and
 * that the stack then removes the pop-up. Signals are sent on the live view and need its class as
 * payload; a listener on the bus writes each request down as one line while the stack acts on it.
 */
#include "views/mediators/PopupMediator.hpp"

#include "controllers/events/EventUI.hpp"

#include "game/views/mediators/ScreenFixture.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace screen_test {
namespace {

using bramble::EventUI;
using bramble::PopupMediator;
using Names = std::vector<std::string>;

class PopupMediatorTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        mapScreen<ViewSettings, TestMediator<PopupMediator>>();
        mapScreen<ViewWarning, TestMediator<PopupMediator>>();
        // The listener just records; the removal is the stack's work. A request that carried a
        // record would get the words "and a record" at its end and fail the comparison.
        hides = platform::EventListener([this](platform::Event& event) {
            if (auto* request = dynamic_cast<EventUI*>(&event))
                heard.push_back(request->clazz().name() + " on " + request->layer() + " with " +
                                request->transition() + (request->dataBuilder() ? " and a record" : ""));
        });
        context->eventDispatcher()->addEventListener(EventUI::HIDE, hides);
    }

    platform::EventListener hides;
    Names heard;
};

TEST_F(PopupMediatorTest, AClosedPopupIsRemovedWhicheverLayerItIsOn)
{
    show(ViewSettings::viewClass(), "popup");
    show(ViewWarning::viewClass(), "popupHigh");
    // The warning lies on top, so it is closed first, and each pop-up has to be gone before the
    // next one is closed.
    for (const auto& clazz : {ViewWarning::viewClass(), ViewSettings::viewClass()}) {
        auto popup = stack()->findView(clazz, true);
        ASSERT_NE(popup, nullptr) << clazz.name();
        popup->dispatchSignal(PopupMediator::CLICK_CLOSE, clazz);
        EXPECT_EQ(stack()->findView(clazz, true), nullptr) << clazz.name();
    }
    // The mediator names "popup" for the warning as well, although that one was on "popupHigh";
    // the stack finds it there all the same.
    EXPECT_EQ(heard, (Names{"ViewWarning on popup with CLOSE", "ViewSettings on popup with CLOSE"}));
    EXPECT_TRUE(childrenOf("popupHigh").empty());
    // The dimmer returns to "popup" for the pop-up still open and stays on that layer after the
    // last one closes.
    EXPECT_EQ(childrenOf("popup"), Names{"dimmer"});
}

TEST_F(PopupMediatorTest, OtherSignalsAndAMissingClassCloseNothing)
{
    show(ViewSettings::viewClass(), "popup");
    auto popup = stack()->findView(ViewSettings::viewClass(), true);
    // Another signal is passed over without a warning, even with a class as its payload.
    popup->dispatchSignal("ViewSettings.MUTE", ViewSettings::viewClass());
    popup->dispatchSignal(PopupMediator::CLICK_CLOSE);
    // A string with the right name is not a ViewClass and counts as a missing class, so this and
    // the signal without a payload make the two warnings.
    popup->dispatchSignal(PopupMediator::CLICK_CLOSE, std::string("ViewSettings"));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(stack()->findView(ViewSettings::viewClass(), true), popup);
    EXPECT_EQ(log->count("w:Warning : _onSignal -> PopupView.CLICK_CLOSE came without the pop-up's class"),
              2u);
}

} // namespace
} // namespace screen_test

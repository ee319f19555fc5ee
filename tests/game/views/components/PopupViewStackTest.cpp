/*
 * Opens a pop-up in the screen stack, presses its close button with simulated touches and follows
 * it until the stack lets it go. The fixture loads layouts and pictures and sets both factors to 1
 * before it maps the pop-up to its mediator. Time moves only when the test steps the runtime, so
 * the stack can be looked at during the drop and after it.
 */
#include "views/components/PopupView.hpp"

#include "views/components/uis/UIButton.hpp"
#include "views/mediators/PopupMediator.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "game/views/mediators/ScreenFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace widget_test {
namespace {

class ViewStackPopup : public bramble::PopupView {
public:
    ViewStackPopup() : PopupView("Stacked") {}
    static bramble::ViewClass viewClass() { return bramble::ViewClass::of<ViewStackPopup>("ViewStackPopup"); }
    // The closing signal carries this class, so it is the same one the stack is asked for.
    bramble::ViewClass popupClass() const override { return viewClass(); }
};

// The pop-up base in the game's screen stack, with its mediator base.
class PopupViewStackTest : public screen_test::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        loadGameLayouts();
        registerAtlas(widgetPictures());
        bramble::GetVantelAssets::setTextureFactor(1);
        bramble::GetVantelAssets::setScaleFactor(1);
        mapScreen<ViewStackPopup, bramble::PopupMediator>();
    }
    void TearDown() override
    {
        bramble::XMLManager::reset();
        ScreenFixture::TearDown();
    }
};

TEST_F(PopupViewStackTest, TheCloseButtonTakesThePopupOutOfTheStackOnceItHasDropped)
{
    show(ViewStackPopup::viewClass(), "popup");
    auto popup =
        std::dynamic_pointer_cast<ViewStackPopup>(stack()->findView(ViewStackPopup::viewClass(), true));
    ASSERT_NE(popup, nullptr);
    runtime.advance(0.4);
    EXPECT_NEAR(popup->x(), popup->defaultPosition().x, 1e-9) << "the stack's show slides it in";

    // Touches are given in stage coordinates, so the button's place is converted after the slide
    // has ended.
    const auto button = popup->btnClose()->localToGlobal();
    stage->touchProcessor().enqueue(0, TouchPhase::Began, button.x, button.y);
    runtime.step();
    stage->touchProcessor().enqueue(0, TouchPhase::Ended, button.x, button.y);
    runtime.step();
    EXPECT_NE(stack()->findView(ViewStackPopup::viewClass(), true), nullptr) << "still dropping";

    runtime.advance(0.4);
    EXPECT_EQ(stack()->findView(ViewStackPopup::viewClass(), true), nullptr);
    // The test's own pointer keeps the object alive, so its state can still be read.
    EXPECT_TRUE(popup->destroyed());
}

} // namespace
} // namespace widget_test

#pragma once

#include "config/ConfigApplication.hpp"
#include "controllers/commands/CmdVantelBase.hpp"
#include "controllers/commands/build/CmdBuildViewIntro.hpp"
#include "controllers/commands/build/CmdBuildViewSplash.hpp"
#include "controllers/commands/build/CmdBuildWaiting.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "vantel/view/ViewClass.hpp"
#include "views/components/PopupView.hpp"
#include "views/components/ViewIntro.hpp"
#include "views/components/ViewSplash.hpp"
#include "views/components/ViewWaiting.hpp"
#include "views/mediators/MediatorIntro.hpp"
#include "views/mediators/MediatorSplash.hpp"
#include "views/mediators/MediatorWaiting.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TouchProcessor.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "game/views/mediators/ScreenFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace shell_test {

using Names = std::vector<std::string>;

// The splash picture: twice as wide as tall.
inline constexpr int kSplashWidth = 400;
inline constexpr int kSplashHeight = 200;

// The screen stack on an 800 x 600 stage at design scale, the game's layouts with an atlas of
// their pictures, a "splash" texture, and the three shell screens wired as the game wires them.
class ShellScreensFixture : public screen_test::ScreenFixture {
protected:
    void beforeStack() override
    {
        bramble::XMLManager::reset();
        bramble::ScaleFactor::reset();
        bramble::ConfigApplication::reset();
        bramble::ViewClass::resetDefinitions();
        platform::text::Translations::clear();
        bramble::GetVantelAssets::setTextureFactor(1);
        bramble::GetVantelAssets::setScaleFactor(1);
        widget_test::loadGameLayouts();
        std::vector<widget_test::Picture> pictures = widget_test::widgetPictures();
        pictures.push_back({"buttonConnect", 440, 140});
        widget_test::registerAtlas(pictures);
        if (withSplash) {
            auto splash = platform::display::Texture::fromColor(kSplashWidth, kSplashHeight, 0xFF336699);
            ASSERT_TRUE(splash.ok()) << splash.error();
            bramble::GetVantelAssets::addTexture("splash", splash.value());
        }
        bramble::ConfigApplication::STAGE_WIDTH = 800;
        bramble::ConfigApplication::STAGE_HEIGHT = 600;
        bramble::ConfigApplication::STAGE_WIDTH_HALF = 400;
        bramble::ConfigApplication::STAGE_HEIGHT_HALF = 300;
    }
    void SetUp() override
    {
        ScreenFixture::SetUp();
        context->mediatorMap().mapView<bramble::ViewSplash, bramble::MediatorSplash, bramble::IView>();
        context->mediatorMap().mapView<bramble::ViewIntro, bramble::MediatorIntro, bramble::IView>();
        context->mediatorMap().mapView<bramble::ViewWaiting, bramble::MediatorWaiting, bramble::IView>();
        bramble::ViewClass::define(bramble::ViewSplash::viewClass());
        bramble::ViewClass::define(bramble::ViewIntro::viewClass());
        bramble::ViewClass::define(bramble::ViewWaiting::viewClass());
        auto& commands = context->commandMap();
        commands.mapEvent<bramble::CmdBuildViewSplash, bramble::EventUI>(bramble::EventUI::CMD_BUILD_SPLASH);
        commands.mapEvent<bramble::CmdBuildViewIntro, bramble::EventUI>(bramble::EventUI::CMD_BUILD_INTRO);
        commands.mapEvent<bramble::CmdBuildWaiting, bramble::EventUI>(bramble::EventUI::CMD_BUILD_WAITING);
        context->eventDispatcher()->addEventListener(
            bramble::EventApplication::CMD_START_VIEWS, [this](platform::Event& event) {
                auto& request = dynamic_cast<bramble::EventApplication&>(event);
                startViews.push_back(request.dataValue());
            });
    }
    void TearDown() override
    {
        ScreenFixture::TearDown();
        bramble::ViewClass::resetDefinitions();
        bramble::ConfigApplication::reset();
        bramble::ScaleFactor::reset();
        bramble::XMLManager::reset();
        platform::text::Translations::clear();
    }

    // A request as the game's code sends it: the class by its name alone.
    void request(const char* type, const char* className, const std::string& transition = "RightToLeft")
    {
        bramble::EventUI event(type, nullptr, bramble::ViewClass(className), nullptr, "high", transition);
        context->dispatch(event);
    }

    template <class View> std::shared_ptr<View> live() const
    {
        return std::dynamic_pointer_cast<View>(stack()->findView(View::viewClass(), false));
    }

    // The text of a field of the pop-up's own layout; "?" when it has none.
    static std::string text(const bramble::PopupView& view, const char* name)
    {
        auto field = std::dynamic_pointer_cast<platform::display::TextField>(view.resolveUI(name));
        return field ? field->text() : "?";
    }

    // Each touch step runs one frame.
    void tap(double x, double y)
    {
        stage->touchProcessor().enqueue(0, platform::display::TouchPhase::Began, x, y);
        runtime.step();
        stage->touchProcessor().enqueue(0, platform::display::TouchPhase::Ended, x, y);
        runtime.step();
    }
    // The middle of a widget on the stage.
    void tapOn(const bramble::BasicUI& widget)
    {
        const auto bounds = widget.content()->getBounds(stage.get());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    // The live pop-up of that class, or none.
    template <class View> std::shared_ptr<View> livePopup() const
    {
        return std::dynamic_pointer_cast<View>(stack()->findView(View::viewClass(), true));
    }

    // A pop-up frame is wider and taller than the 800 x 600 stage: it is drawn at half size in the
    // corner, so its button is where the player taps.
    void pressAtHalfSize(bramble::PopupView& shown, const bramble::UIButton& button)
    {
        shown.setScaleX(0.5);
        shown.setScaleY(0.5);
        shown.setX(0);
        shown.setY(0);
        const auto bounds = button.content()->getBounds(stage.get());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    bool withSplash = true;
    std::vector<platform::Value> startViews;
};

} // namespace shell_test

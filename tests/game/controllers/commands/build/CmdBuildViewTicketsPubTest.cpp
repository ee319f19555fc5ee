/*
 * Checks when the ad-for-tickets pop-up may open and what its button does. The command is run with
 * a marketing model whose cap the test sets and a scripted video network, so each condition can be
 * broken on its own. open() sends the request and returns the live pop-up, or null when the
 * command declined. A listener records video requests and hides, which shows that watching leaves
 * the pop-up up and closing removes it.
 */
#include "controllers/commands/build/CmdBuildViewTicketsPub.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/FocusButtonList.hpp"
#include "controllers/events/EventTicket.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelMarketing.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/ViewTicketsPub.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/mediators/MediatorTicketsPub.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/managers/pub/ScriptedAdNetworks.hpp"
#include "game/views/components/ShellScreensFixture.hpp"
#include "game/views/components/WidgetFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace shell_test {
namespace {

using namespace bramble;
using testing_support::DeviceCase;

// The day's cap, as the test sets it.
class CappedMarketing : public ModelMarketing {
public:
    bool canShowPubTicketReward() const override
    {
        ++asked;
        return allow;
    }
    bool allow = true;
    // Mutable because the overridden query is const; the count shows how often the command
    // consulted the cap.
    mutable int asked = 0;
};

// The ad-for-tickets pop-up wired as the game wires it, on a phone whose video network the test
// scripts, with the video requests heard.
class CmdBuildViewTicketsPubTest : public ShellScreensFixture {
protected:
    void SetUp() override
    {
        ShellScreensFixture::SetUp();
        ads.use(DeviceCase::IPhone);
        ads.initialize();
        // One ready video is the starting state, so tests that do not touch the network can open
        // the pop-up.
        ads.videos->ready = {"video"};
        widget_test::registerAtlas({{"pubTicketScreen", 360, 260}}, ViewTicketsPub::TEXTURES[0]);
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(
                testing_support::moFile({{"TICKETS_POPUP_TICKETS_PUB_TITLE", "Free ticket!"},
                                         {"TICKETS_POPUP_TICKETS_PUB_DESCRIPTION", "Watch a video"},
                                         {"GENERIC_BUTTON_WATCH", "Watch"}}))
                .value());
        // Mapped under the base type, so whatever asks the injector for ModelMarketing receives
        // this one with its switch and counter.
        context->injector().mapValue<ModelMarketing>(marketing);
        context->mediatorMap().mapView<ViewTicketsPub, MediatorTicketsPub, IView>();
        ViewClass::define(ViewTicketsPub::viewClass());
        context->commandMap().mapEvent<CmdBuildViewTicketsPub, EventUI>(EventUI::CMD_BUILD_TICKETS_PUB);
        for (const char* type : {EventTicket::CMD_LOOK_PUB, EventUI::HIDE})
            context->eventDispatcher()->addEventListener(type, [this](platform::Event& event) {
                // The video request is an EventTicket, so the cast gives null and only its type is
                // recorded.
                if (auto* ui = dynamic_cast<EventUI*>(&event))
                    heard.push_back(ui->type() + " " + ui->clazz().name() + " " + ui->layer() + " " +
                                    ui->transition());
                else
                    heard.push_back(event.type());
            });
    }
    void TearDown() override
    {
        // A static flag that the web row turns on; left set, it would turn later tests into web
        // runs.
        ConfigApplication::PLATFORM_WEB = false;
        GetVantelAssets::removeTextureAtlas(ViewTicketsPub::TEXTURES[0]);
        ShellScreensFixture::TearDown();
    }

    std::shared_ptr<ViewTicketsPub> open()
    {
        EventUI event(EventUI::CMD_BUILD_TICKETS_PUB, nullptr, ViewClass("ViewTicketsPub"), nullptr, "popup",
                      "RightToLeft");
        context->dispatch(event);
        // 0.4 seconds is enough for the pop-up to appear but less than the one second touch lock.
        // Callers that wait for touch have to count this time in.
        runtime.advance(0.4);
        return popup();
    }

    std::shared_ptr<ViewTicketsPub> popup() const { return livePopup<ViewTicketsPub>(); }

    testing_support::PhoneAds ads;
    std::shared_ptr<CappedMarketing> marketing = std::make_shared<CappedMarketing>();
    Names heard;
};

TEST_F(CmdBuildViewTicketsPubTest, OffersTheVideoOnThePopupLayerWhenOneCanBeWatched)
{
    stage->setTouchable(true);
    auto shown = open();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->parent(), stack()->getLayer("popup").get());
    EXPECT_EQ(marketing->asked, 1);
    EXPECT_FALSE(stage->touchable()) << "touch comes back a second after the show request";
    // 0.4 from open() plus 0.7 makes 1.1 seconds, just past the lock.
    runtime.advance(0.7);
    EXPECT_TRUE(stage->touchable());

    EXPECT_EQ(shown->title(), "Free ticket!");
    EXPECT_EQ(text(*shown, "txtLook"), "Watch a video");
    EXPECT_EQ(text(*shown, "sBtnLook.text"), "Watch");
    ASSERT_NE(shown->lookButton(), nullptr);
    EXPECT_EQ(shown->getFocusButton(FocusButtonList::TICKETS_PUB_WATCH), shown->lookButton());
    // An id the pop-up does not serve gives null instead of some default button.
    EXPECT_EQ(shown->getFocusButton(FocusButtonList::CONFLICT_LOCAL), nullptr);
    // Measured in the pop-up's own coordinates, so the right and bottom edges can be compared with
    // the background's size directly.
    const auto button = shown->lookButton()->content()->getBounds(shown.get());
    EXPECT_LE(button.x + button.width, shown->backgroundW());
    EXPECT_LE(button.y + button.height, shown->backgroundH());
}

TEST_F(CmdBuildViewTicketsPubTest, BuildsNothingAndLeavesTouchAloneWhenNoVideoCanBeWatched)
{
    struct Case {
        const char* name;
        bool allowed;
        bool connected;
        bool ready;
        DeviceCase device;
        bool web;
        bool built;
    };
    // The first three rows each break a single condition. The desktop row meets all three and is
    // refused for its device alone, while the web row has no ready video and still opens.
    const std::vector<Case> cases = {
        {"cap reached", false, true, true, DeviceCase::IPhone, false, false},
        {"offline", true, false, true, DeviceCase::IPhone, false, false},
        {"no video ready", true, true, false, DeviceCase::Android, false, false},
        {"desktop", true, true, true, DeviceCase::Linux, false, false},
        {"web, no availability asked", true, true, false, DeviceCase::WebPlugIn, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads.use(c.device);
        if (c.device != DeviceCase::Linux)
            ads.initialize();
        ConfigApplication::PLATFORM_WEB = c.web;
        marketing->allow = c.allowed;
        ads.network->connected = c.connected;
        // Cleared first, because the previous row may have left a video ready.
        ads.videos->ready.clear();
        if (c.ready)
            ads.videos->ready = {"video"};
        stage->setTouchable(true);
        auto shown = open();
        EXPECT_EQ(shown != nullptr, c.built);
        if (shown) {
            // Only a built pop-up locks touch, so it is closed and given 1.5 seconds before the
            // check below. In the refused rows just 0.4 seconds have passed, so a lock set by
            // mistake would still be on.
            shown->close();
            runtime.advance(1.5);
        }
        EXPECT_TRUE(stage->touchable());
    }
}

TEST_F(CmdBuildViewTicketsPubTest, TheWatchButtonAsksForAVideoAndThePopupStaysOpen)
{
    auto shown = open();
    ASSERT_NE(shown, nullptr);
    // With the 0.4 seconds of open() this passes the touch lock; a press made earlier would not
    // reach the button.
    runtime.advance(1);
    pressAtHalfSize(*shown, *shown->lookButton());
    EXPECT_EQ(heard, Names{"EventTicket.CMD_LOOK_PUB"});
    runtime.advance(1);
    // The same object, so the pop-up stayed up and was not closed and built again.
    EXPECT_EQ(popup(), shown);

    pressAtHalfSize(*shown, *shown->lookButton());
    EXPECT_EQ(heard.size(), 2u) << "every press asks again";
    // Drops the two video requests so that the next comparison sees only what closing sends.
    heard.clear();
    shown->close();
    runtime.advance(0.5);
    EXPECT_EQ(heard, Names{"UIEvent.HIDE ViewTicketsPub popup CLOSE"});
    EXPECT_EQ(popup(), nullptr);
}

} // namespace
} // namespace shell_test

/*
 * Runs the home screen with its real mediator and checks how it passes things on: screen signals
 * and footer clicks become requests on the bus, animal notices change what the screen shows, and a
 * request for another full screen sends it away. SetUp puts in a recording tracker and the
 * listeners before the screen opens, so anything sent on opening would be caught too. The log and
 * the tracker's ids are compared as exact lists, which makes order and silence part of the checks.
 */
#include "views/mediators/MediatorHome.hpp"

#include "controllers/commands/build/datas/DataBuilderHome.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventFooter.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "views/components/ViewHome.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/UIPanelBuy.hpp"
#include "views/components/uis/UIPanelInfos.hpp"

#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "game/views/components/ShellScreensFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace shell_test {
namespace {

using bramble::EventAnimal;
using bramble::EventUI;
using bramble::ViewHome;

// The home screen shown through the stack with its mediator, and what the mediator asks for heard
// as "type detail".
class MediatorHomeTest : public ShellScreensFixture {
protected:
    void SetUp() override
    {
        ShellScreensFixture::SetUp();
        testing_support::RecordingTracker::install(tracker);
        context->mediatorMap().mapView<ViewHome, bramble::MediatorHome, bramble::IView>();
        bramble::ViewClass::define(ViewHome::viewClass());
        auto bus = context->eventDispatcher();
        for (const char* type :
             {EventAnimal::CMD_BUY, EventAnimal::CMD_NEXT, EventAnimal::CMD_PREV, EventAnimal::CMD_DELIVERY})
            bus->addEventListener(type, [this](platform::Event& event) {
                auto& request = static_cast<EventAnimal&>(event);
                heard.push_back(request.type() + " " +
                                (request.animal() ? std::to_string(request.animal()->id()) : "none") + " " +
                                request.moneyType());
            });
        for (const char* type : {EventUI::CMD_BUILD_CUSTO, EventUI::CMD_BUILD_GARAGE,
                                 EventUI::CMD_BUILD_SPONSORSHEEP, EventUI::HIDE})
            bus->addEventListener(type, [this](platform::Event& event) {
                auto& ui = static_cast<EventUI&>(event);
                // The transition is left out for HIDE. A build request reads
                // "UIEvent.CMD_BUILD_CUSTO ViewCusto screen RightToLeft", a departure just
                // "UIEvent.HIDE ViewHome screen".
                heard.push_back(ui.type() + " " + ui.clazz().name() + " " + ui.layer() +
                                (ui.type() == EventUI::HIDE ? "" : " " + ui.transition()));
            });

        current = std::make_shared<bramble::VOAnimal>();
        current->setId(5);
        current->setName("Dolly");
        // The log is not cleared afterwards: opening the home screen must send none of the types
        // listened to, or the exact lists in the tests would fail.
        showHome();
        ASSERT_NE(screen, nullptr);
    }
    // Opens the screen, or opens it again after it has been sent away, and renews the pointer.
    // That pointer is null if the stack has no such screen, so callers check it.
    void showHome()
    {
        auto record = std::make_shared<bramble::DataBuilderHome>();
        record->animal = current;
        EventUI show(EventUI::SHOW, nullptr, ViewHome::viewClass(), record, "screen", "none");
        context->dispatch(show);
        screen = live<ViewHome>();
    }
    void TearDown() override
    {
        screen.reset();
        // The tracker manager is static and would otherwise keep this test's tracker for the next
        // one.
        bramble::TrackerManager::reset();
        ShellScreensFixture::TearDown();
    }

    std::shared_ptr<bramble::test::RecordingTracker> tracker =
        std::make_shared<bramble::test::RecordingTracker>();
    std::shared_ptr<bramble::VOAnimal> current;
    std::shared_ptr<ViewHome> screen;
    Names heard;
};

TEST_F(MediatorHomeTest, TheScreensSignalsBecomeRequests)
{
    // The purchase comes as a finished event because it carries the money type "hard". The signals
    // below bring only the animal, so their requests show "none" there.
    auto buy = std::make_shared<EventAnimal>(EventAnimal::CMD_BUY, nullptr, current, "hard");
    screen->dispatchSignal(ViewHome::BUY_ANIMAL, buy);
    screen->dispatchSignal(ViewHome::NEXT_ANIMAL, current);
    screen->dispatchSignal(ViewHome::PREV_ANIMAL, current);
    screen->dispatchSignal(ViewHome::DELIVERY_ANIMAL, current);
    screen->dispatchSignal(ViewHome::ADOPT_ANIMAL, current);
    EXPECT_EQ(heard, (Names{"EventAnimal.CMD_BUY 5 hard", "EventAnimal.CMD_NEXT 5 none",
                            "EventAnimal.CMD_PREV 5 none", "EventAnimal.CMD_DELIVERY 5 none",
                            "UIEvent.CMD_BUILD_CUSTO ViewCusto screen RightToLeft"}));
    // Adopting leads to the same customisation screen as the footer's PERSO button, but only the
    // button is counted as navigation.
    EXPECT_TRUE(tracker->ids().empty());
}

TEST_F(MediatorHomeTest, TheFootersButtonsLeadToTheStablesScreensAfterTheirAnalytics)
{
    // Five clicks give three requests: RACE and GARAGE_HEAD are not this screen's business and
    // leave neither a request nor a tracking id.
    for (const char* action : {"GARAGE", "SPONSORS", "PERSO", "RACE", "GARAGE_HEAD"}) {
        bramble::EventFooter click(bramble::EventFooter::CLICK, nullptr,
                                   platform::Value(std::string(action)));
        context->dispatch(click);
    }
    EXPECT_EQ(heard, (Names{"UIEvent.CMD_BUILD_GARAGE ViewGarage screen RightToLeft",
                            "UIEvent.CMD_BUILD_SPONSORSHEEP ViewSponsorsheep screen RightToLeft",
                            "UIEvent.CMD_BUILD_CUSTO ViewCusto screen RightToLeft"}));
    EXPECT_EQ(tracker->ids(), (std::vector<int>{bramble::InsightEvents::NAVIGATION_GARAGE,
                                                bramble::InsightEvents::NAVIGATION_SPONSORS,
                                                bramble::InsightEvents::NAVIGATION_PERSO}));
}

TEST_F(MediatorHomeTest, TheAnimalNoticesReachTheScreen)
{
    // The screen shows animal 5. An UPDATED for animal 9 must not replace it, while SELECTED
    // switches to whichever animal it brings.
    auto other = std::make_shared<bramble::VOAnimal>();
    other->setId(9);
    other->setName("Shaun");
    EventAnimal updated(EventAnimal::UPDATED, nullptr, other);
    context->dispatch(updated);
    EXPECT_EQ(screen->animal()->id(), 5);
    EventAnimal switched(EventAnimal::SELECTED, nullptr, other);
    context->dispatch(switched);
    EXPECT_EQ(screen->animal()->id(), 9);
    // The clone keeps id 9, now the animal on show, so this notice does apply. The pointer check
    // proves that the new record was taken, and its purchased flag moves the buy panel on to
    // Adopt.
    auto delivered = other->cloneAnimal();
    delivered->setPurchased(true);
    EventAnimal done(EventAnimal::DELIVERED, nullptr, delivered);
    context->dispatch(done);
    EXPECT_EQ(screen->animal(), delivered);
    EXPECT_EQ(screen->panelBuy()->state(), bramble::UIPanelBuy::State::Adopt);
}

// Another full screen of the stable or the races hides the home screen at once; the stack takes
// it away 1.01 s later. Other screens leave it.
TEST_F(MediatorHomeTest, TheNextFullScreenSendsTheHomeScreenAway)
{
    request(EventUI::SHOW, "ViewHeader");
    runtime.advance(2);
    ASSERT_NE(live<ViewHome>(), nullptr);
    // Only HIDE and the build requests are listened to, so the header's SHOW leaves no entry and
    // an empty log means that the home screen was not sent away.
    EXPECT_TRUE(heard.empty());

    for (const char* leaving : {"ViewGarage", "ViewCusto", "ViewSponsorsheep", "ViewMaps", "ViewRace"}) {
        SCOPED_TRACE(leaving);
        heard.clear();
        // The pass before took the screen off the stack, so each class name starts with a home
        // screen of its own.
        showHome();
        ASSERT_NE(screen, nullptr);
        // Gives the screen time to bring in its arrows. Unless they are seen here first, finding
        // them hidden later would prove nothing.
        runtime.advance(1);
        ASSERT_TRUE(screen->arrowLeft()->visible());
        EventUI show(EventUI::SHOW, nullptr, bramble::ViewClass(leaving), nullptr, "screen", "RightToLeft");
        context->dispatch(show);
        EXPECT_FALSE(screen->arrowLeft()->visible());
        EXPECT_FALSE(screen->panelInfos()->visible());
        // Just short of the 1.01 s, so the screen is hidden but still on the stack. The next step
        // goes to 1.1 s and past it.
        runtime.advance(1);
        EXPECT_NE(live<ViewHome>(), nullptr);
        runtime.advance(0.1);
        // One entry in the whole list means that the departure was asked for once and that nothing
        // was built along the way.
        EXPECT_EQ(heard, Names{"UIEvent.HIDE ViewHome screen"});
        EXPECT_EQ(live<ViewHome>(), nullptr);
    }
}

} // namespace
} // namespace shell_test

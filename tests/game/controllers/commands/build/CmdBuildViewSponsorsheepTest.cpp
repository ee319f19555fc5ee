/*
 * Exercises the sponsors screen from its build request to the unlock of a sponsor. On the desktop
 * the command shows the screen at once and then hands out due deliveries; on mobile a social login
 * comes first, and its answer decides between screen, nothing or reboot. One listener writes the
 * bus traffic as text lines into heard and keeps the typed records, while sink collects analytics
 * ids and facebook plays the login. The tests steer the device, the save type and the tutorial
 * state before each request, then run frames and compare.
 */
#include "controllers/commands/build/CmdBuildViewSponsorsheep.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/commands/build/datas/DataBuilderPushConnect.hpp"
#include "controllers/commands/build/datas/DataBuilderSponsorsheep.hpp"
#include "controllers/commands/build/datas/DataBuilderUnlockSponsor.hpp"
#include "controllers/events/EventFTU.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/FTUStates.hpp"
#include "models/SaveTypes.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "models/vos/ftu/VOActionFTU.hpp"
#include "models/vos/ftu/VOFTU.hpp"
#include "tracking/InsightEvents.hpp"
#include "utils/getTimeStamp.hpp"
#include "views/components/sponsors/UIPanelActiveSponsor.hpp"
#include "views/components/sponsors/UISponsorBox.hpp"
#include "platform/display/Image.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/device/Device.hpp"

#include "game/fw/tools/system/DeviceCases.hpp"
#include "game/views/components/sponsors/SponsorsScreenFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sponsors_test {
namespace {

using bramble::EventUI;
using bramble::InsightEvents;
using bramble::ViewSponsorsheep;
using testing_support::DeviceCase;

class CmdBuildViewSponsorsheepTest : public SponsorsScreenFixture {
protected:
    void SetUp() override
    {
        SponsorsScreenFixture::SetUp();
        // The same listener serves all the types, so heard gives the order across save, tutorial
        // and screen events, not just within one kind.
        for (const char* type : {EventUI::SHOW, EventUI::CMD_BUILD_PUSH_CONNECT, EventUI::CMD_BUILD_END_DELIVERY_ITEM,
                                 EventUI::CMD_BUILD_END_DELIVERY_ANIMAL, EventUI::CMD_BUILD_UNLOCK_SPONSOR,
                                 "EventApplication.CMD_SAVE", "EventApplication.CMD_REBOOT", "EventFTU.CMD_CHECK"})
            context->eventDispatcher()->addEventListener(type, [this](platform::Event& e) {
                std::string line = e.type();
                // A pointer cast, since the application and tutorial events are not EventUI; for
                // those the line is the type alone.
                if (auto* ui = dynamic_cast<EventUI*>(&e)) {
                    line += " " + ui->clazz().name() + " " + ui->layer() + " " + ui->transition();
                    // Each cast succeeds only for its own record type, so a request fills at most
                    // the matching field and leaves the others as they were.
                    if (auto record = std::dynamic_pointer_cast<bramble::DataBuilderSponsorsheep>(ui->dataBuilder()))
                        shown = record;
                    if (auto record = std::dynamic_pointer_cast<bramble::DataBuilderPushConnect>(ui->dataBuilder()))
                        connect = record;
                    if (auto record = std::dynamic_pointer_cast<bramble::DataBuilderUnlockSponsor>(ui->dataBuilder()))
                        unlock = record;
                }
                heard.push_back(line);
            });
    }
    void TearDown() override
    {
        // The device facts and system properties are static, so a device chosen by one test has to
        // be undone before the next.
        platform::device::Device::reset();
        bramble::SystemProperties::reset();
        SponsorsScreenFixture::TearDown();
    }
    void useDevice(DeviceCase device)
    {
        // Facts first, then the reset, so that nothing SystemProperties keeps from the previous
        // device is used with the new one.
        platform::device::Device::setFacts(testing_support::deviceFacts(device));
        bramble::SystemProperties::reset();
    }
    // A tutorial chapter waiting on the condition: action 1, then 2 when it holds, 3 when not.
    std::shared_ptr<bramble::VOFTU> waitingChapter()
    {
        auto chapter = std::make_shared<bramble::VOFTU>();
        chapter->setId(4);
        bramble::VOFTU::ActionList actions;
        for (int id : {1, 2, 3}) {
            auto action = std::make_shared<bramble::VOActionFTU>();
            action->setId(id);
            // All three actions share the same links, but only the first is current. The id
            // reached afterwards tells the outcome: 2 for a condition that held, 3 for one that
            // did not, 1 for no answer at all.
            action->setNextActionId(2);
            action->setConditionNextActionId(3);
            actions.push_back(action);
        }
        chapter->setActions(actions);
        chapter->setCurrentAction(actions[0]);
        // Both are static; a caller that runs several cases has to reset FTUStates between them.
        bramble::FTUStates::FTU = true;
        bramble::FTUStates::FTU_CONDITION = chapter;
        return chapter;
    }
    bool sent(const std::string& line) const
    {
        // A prefix match: "UIEvent.CMD_BUILD_PUSH_CONNECT ViewPushConnect popupHigh" is found
        // whatever transition follows it.
        for (const auto& one : heard)
            if (one.rfind(line, 0) == 0)
                return true;
        return false;
    }
    std::vector<int> tracked(int from, int to) const
    {
        std::vector<int> ids;
        // Both ends are included and the sending order is kept, so tracked(150101, 150103) can be
        // compared with a list such as 150101, 150102.
        for (int id : sink->ids)
            if (id >= from && id <= to)
                ids.push_back(id);
        return ids;
    }

    bool runUntilShown()
    {
        // Steps a frame at a time until the screen is live, with 120 frames as the limit, so a
        // screen that never comes gives false and no endless loop.
        for (int i = 0; i < 120 && !live<ViewSponsorsheep>(); ++i)
            runtime.step();
        return live<ViewSponsorsheep>() != nullptr;
    }

    std::vector<std::string> heard;
    std::shared_ptr<bramble::DataBuilderSponsorsheep> shown;
    // Null until a connect pop-up is asked for; the login test uses that to tell whether one was
    // offered.
    std::shared_ptr<bramble::DataBuilderPushConnect> connect;
    std::shared_ptr<bramble::DataBuilderUnlockSponsor> unlock;
};

// Bought a minute ago with a delivery of ten seconds.
template <class Record> std::shared_ptr<Record> delivered(int id)
{
    auto vo = std::make_shared<Record>();
    vo->setId(id);
    // 60 seconds since the purchase against a delivery time of 10 makes the record 50 seconds
    // overdue, far enough that a slow test run cannot change the result.
    vo->setDateOfPurchase(static_cast<double>(bramble::getTimeStamp() - 60));
    vo->setDeliveryTime(10);
    return vo;
}

// On the desktop the screen shows at once with the distinct races won and copies of the sponsors
// whose availability counts the races won since the file was read; then one item and one animal
// due are delivered, and touch comes back a second later.
TEST_F(CmdBuildViewSponsorsheepTest, TheDesktopShowsTheRacesWonSinceStartUpThenDelivers)
{
    // The races are won after the sponsors were read, so the model's own availability is stale
    // until the request is handled.
    winRaces(3);
    ASSERT_FALSE(sponsors->sponsors()[1]->available()) << "computed when the file was read";
    items->setAnimalsItems({delivered<bramble::VOAnimalItem>(5)});
    animals->setAnimals({delivered<bramble::VOAnimal>(7)});
    request(EventUI::CMD_BUILD_SPONSORSHEEP, "ViewSponsorsheep");
    runtime.step();
    runtime.step();
    // The whole list is compared, so order and number count: the screen first, then a save ahead
    // of each delivery pop-up, the item before the animal.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "UIEvent.SHOW ViewSponsorsheep screen RightToLeft",
                         "EventApplication.CMD_SAVE",
                         "UIEvent.CMD_BUILD_END_DELIVERY_ITEM ViewEndDeliveryItem popup RightToLeft",
                         "EventApplication.CMD_SAVE",
                         "UIEvent.CMD_BUILD_END_DELIVERY_ANIMAL ViewEndDeliveryAnimal popup RightToLeft",
                     }));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->racesWin.get(), 3);
    ASSERT_EQ(shown->sponsors.size(), 3u);
    // The request has refreshed the model's sponsor as well as the copy given to the screen.
    EXPECT_TRUE(sponsors->sponsors()[1]->available());
    EXPECT_TRUE(shown->sponsors[1]->available());
    EXPECT_FALSE(shown->sponsors[2]->available());
    EXPECT_NE(shown->sponsors[1], sponsors->sponsors()[1]) << "copies";
    EXPECT_NE(live<ViewSponsorsheep>(), nullptr);
    // These ids belong to the connect pop-up's offer and answer, which the desktop never goes
    // through.
    EXPECT_TRUE(tracked(150101, 150103).empty());
    EXPECT_FALSE(stage->touchable());
    runtime.advance(1.1);
    EXPECT_TRUE(stage->touchable());
}

// A world of the sponsors file whose preview pack is missing costs its previews and a warning,
// not the screen.
TEST_F(CmdBuildViewSponsorsheepTest, AMissingPreviewPackLeavesTheScreenUp)
{
    // The first sponsor uses world 1, whose pack is missing here; the second uses world 0, whose
    // pictures are available. The screen opens on the first one, so the gap is met at once.
    sponsors->createByXML(maps_test::parseXML(R"(<root><sponsors>
  <sponsor id="5" world="1" trackId="5" skinId="0" points="5" quantity="1" races="1" layer="background"/>
  <sponsor id="0" world="0" trackId="7" skinId="4" points="2" quantity="1" races="1" layer="background"/>
</sponsors></root>)"));
    request(EventUI::CMD_BUILD_SPONSORSHEEP, "ViewSponsorsheep");
    ASSERT_TRUE(runUntilShown());
    auto screen = live<ViewSponsorsheep>();
    runtime.advance(1.2);
    EXPECT_EQ(screen->sponsors().size(), 2u);
    EXPECT_EQ(screen->sponsorBox()->picture(), nullptr) << "no preview for world 1";
    bool warned = false;
    // Only the pack's name is looked for, in any line, so the wording and position of the warning
    // are free.
    for (const auto& line : log->lines)
        warned = warned || line.find("sponsorPreview_world1") != std::string::npos;
    EXPECT_TRUE(warned);
    // The index is the place in the list, not the sponsor's id: 1 picks the sponsor with id 0. Its
    // picture shows that the missing pack did not spoil the others.
    screen->selectSponsor(1);
    runtime.advance(1.2);
    EXPECT_NE(screen->sponsorBox()->picture(), nullptr);
}

// The mobile login gate: a local save offers the connect pop-up first; a linked one logs in each
// time without the analytics; a refusal shows nothing, unless the tutorial waits on this
// condition, which then takes its branch; another account reboots.
TEST_F(CmdBuildViewSponsorsheepTest, OnMobileTheScreenWaitsForTheSocialLogin)
{
    // Refuse is the pop-up's second button, so no login starts. Cancel accepts the pop-up and then
    // drops the login. Own and Other are completed logins that differ in the account.
    enum class Answer { Own, Other, Refuse, Cancel };
    // The first five fields set up the round, the rest are expectations. nextAction is read only
    // in tutorial rows, so the others carry 0.
    struct Case {
        const char* name;
        DeviceCase device;
        const char* saveType;
        bool tutorial;
        Answer answer;
        bool offered;
        std::vector<int> tracked;
        bool shownScreen;
        bool reboot;
        int nextAction;
    };
    const std::vector<Case> cases{
        {"local, accepted", DeviceCase::IPhone, "local", false, Answer::Own, true, {150101, 150102}, true, false, 0},
        {"local, refused", DeviceCase::Android, "local", false, Answer::Refuse, true, {150101, 150103}, false, false, 0},
        {"local, login cancelled", DeviceCase::IPhone, "local", false, Answer::Cancel, true, {150101, 150103}, false,
         false, 0},
        {"local, refused in the tutorial", DeviceCase::IPhone, "local", true, Answer::Refuse, true, {150101, 150103},
         true, false, 3},
        {"local, accepted in the tutorial", DeviceCase::IPhone, "local", true, Answer::Own, true, {150101, 150102},
         true, false, 2},
        {"linked, own account", DeviceCase::IPhone, "remote", false, Answer::Own, false, {}, true, false, 0},
        {"linked, another account", DeviceCase::Android, "remote", true, Answer::Other, false, {}, false, true, 1},
        {"desktop in the tutorial", DeviceCase::Linux, "local", true, Answer::Own, false, {}, true, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useDevice(c.device);
        registerPictures();
        save->saveType = c.saveType;
        const auto chapter = c.tutorial ? waitingChapter() : nullptr;
        request(EventUI::CMD_BUILD_SPONSORSHEEP, "ViewSponsorsheep");
        runtime.step();
        // Linux is the only desktop device in the table.
        const bool mobile = c.device != DeviceCase::Linux;
        EXPECT_EQ(connect != nullptr, c.offered);
        if (connect) {
            EXPECT_TRUE(sent("UIEvent.CMD_BUILD_PUSH_CONNECT ViewPushConnect popupHigh"));
            EXPECT_EQ(connect->title, "FBPOPUP_TITLE");
            EXPECT_EQ(connect->button2, "NATIVE_POPUP_BUTTON_NO");
            EXPECT_EQ(facebook->logins, 0) << "the login waits for the pop-up";
            if (c.answer == Answer::Refuse)
                connect->callback2();
            else
                connect->callback1();
        }
        // A login has to be pending by now: accepted through the pop-up for a local save, or
        // started directly for a linked one. The assert stops the test before it answers a login
        // that was never made.
        if (mobile && c.answer != Answer::Refuse) {
            ASSERT_EQ(facebook->logins, 1);
            if (c.answer == Answer::Cancel)
                facebook->cancel();
            else
                facebook->complete(c.answer == Answer::Own);
        }
        runtime.step();
        runtime.step();
        EXPECT_EQ(tracked(150101, 150103), c.tracked);
        EXPECT_EQ(live<ViewSponsorsheep>() != nullptr, c.shownScreen);
        EXPECT_EQ(sent("EventApplication.CMD_REBOOT"), c.reboot);
        if (chapter) {
            // Refused in the tutorial, the chapter goes from 1 to 3 and the screen still shows.
            // With another account it stays on 1, and then no CMD_CHECK may be sent.
            EXPECT_EQ(chapter->getCurrentAction()->id(), c.nextAction);
            EXPECT_EQ(sent("EventFTU.CMD_CHECK"), c.nextAction != 1);
        }
        if (!c.shownScreen && !c.reboot) {
            EXPECT_TRUE(stage->touchable()) << "touch comes back when nothing shows";
        }
        // Lets the one second touch lock run out before the screen is hidden, so it cannot reach
        // into the next round.
        runtime.advance(1.2);
        bramble::EventUI hide(EventUI::HIDE, nullptr, ViewSponsorsheep::viewClass(), nullptr, "screen");
        context->dispatch(hide);
        heard.clear();
        sink->ids.clear();
        // The next round takes a non-null connect as an offer and counts logins from 0, so
        // leftovers here would give it false results.
        connect.reset();
        facebook->logins = 0;
        bramble::FTUStates::reset();
    }
}

// A linked save logs in each time the screen is asked for.
TEST_F(CmdBuildViewSponsorsheepTest, ALinkedSaveLogsInEveryTime)
{
    useDevice(DeviceCase::IPhone);
    save->saveType = bramble::SaveTypes::REMOTE;
    for (int n = 1; n <= 2; ++n) {
        registerPictures();
        request(EventUI::CMD_BUILD_SPONSORSHEEP, "ViewSponsorsheep");
        runtime.step();
        // The counter is not cleared between rounds, so it must equal the round number: 1, then 2.
        ASSERT_EQ(facebook->logins, n);
        facebook->complete(true);
        runtime.advance(1.2);
        EXPECT_NE(live<ViewSponsorsheep>(), nullptr);
        // The screen is hidden so that the next round's live view comes from a new request.
        bramble::EventUI hide(EventUI::HIDE, nullptr, ViewSponsorsheep::viewClass(), nullptr, "screen");
        context->dispatch(hide);
    }
    EXPECT_TRUE(tracked(150101, 150103).empty());
}

// The blue button's tap: the unlock analytics of the sponsor and the unlock pop-up asked for
// with it; an unlock notice on the bus reaches the screen.
TEST_F(CmdBuildViewSponsorsheepTest, TheMediatorAsksForTheUnlockPopupAndHandsOnTheUnlock)
{
    winRaces(1);
    auto screen = openSponsors();
    ASSERT_NE(screen, nullptr);
    auto* blue = screen->panelActive()->btnBlue();
    ASSERT_TRUE(blue->visible());
    // Moved before the bounds are read: they are in stage coordinates, and a tap aimed from the
    // old position would land 100 too low.
    screen->panelActive()->setY(screen->panelActive()->y() - 100);
    const auto bounds = blue->content()->getBounds(stage.get());
    // Opening the screen may have tracked ids already; after this the list holds only what the tap
    // sends.
    sink->ids.clear();
    tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    EXPECT_EQ(sink->ids, std::vector<int>{InsightEvents::TRY_ACTIVE_SPONSOR + 7});
    EXPECT_TRUE(sent("UIEvent.CMD_BUILD_UNLOCK_SPONSOR ViewUnlockSponsor popup RightToLeft"));
    ASSERT_NE(unlock, nullptr);
    // The pop-up must get the screen's own sponsor object, not an equal one.
    EXPECT_EQ(unlock->sponsor, screen->currentSponsor());

    // The unlock is made on the model, not the screen, so the checks below hold only if the notice
    // travels over the bus and the mediator passes it on.
    sponsors->unlock(sponsors->sponsors()[0]);
    runtime.advance(1.2);
    EXPECT_TRUE(screen->currentSponsor()->unlocked());
    EXPECT_FALSE(screen->panelActive()->visible());
}

} // namespace
} // namespace sponsors_test

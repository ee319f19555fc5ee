/*
 * Drives the two video-reward commands, one paying tickets and one paying notes, through the event
 * bus and checks what the player gains and what the interface is told. A test dispatches a
 * request, then plays the ad network by feeding status codes to the fake video player, or plays
 * the web page by calling its callback. Bus listeners write overlay, save and reward events into
 * one list of strings, so a single comparison checks both content and order. Touch is checked
 * separately, because it returns only after the clock has been advanced past the end of the video.
 */
#include "controllers/commands/reward/CmdLookPubNotes.hpp"
#include "controllers/commands/reward/CmdLookPubTickets.hpp"

#include "config/ConfigAdColony.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventReward.hpp"
#include "controllers/events/EventTicket.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/Consts.hpp"
#include "managers/pub/ManagerAdColony.hpp"
#include "tracking/InsightEvents.hpp"
#include "utils/getTimeStamp.hpp"
#include "platform/device/Device.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/web/PageBridge.hpp"

#include "game/managers/pub/PubFixture.hpp"
#include "support/RecordingHostPage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using platform::Value;

class CmdLookPubTest : public PubFixture {
protected:
    // The two ready zones must be filled after the ads are initialized and before a request, since
    // a request with no ready video shows nothing. The listeners are plain observers next to the
    // mapped commands.
    void SetUp() override
    {
        PubFixture::SetUp();
        platform::storage::Settings::overrideForTest("videoAds.ios.videoNotes", "video-notes");
        ConfigAdColony::reset();
        ads.initialize();
        ads.videos->ready = {"video", "video-notes"};
        commands->mapEvent<CmdLookPubTickets, EventTicket>(EventTicket::CMD_LOOK_PUB);
        commands->mapEvent<CmdLookPubNotes, EventReward>(EventReward::CMD_LOOK_PUB_NOTES);
        for (const char* type : {EventUI::CMD_BUILD_WAITING, EventUI::HIDE})
            state->bus->addEventListener(type, [this](platform::Event& event) {
                // The cast is unchecked, so the loop may list only event types that are dispatched
                // as EventUI. The joined text is type, view class and layer, the format that
                // kWaiting and kWaitingGone spell out.
                auto& ui = static_cast<EventUI&>(event);
                heard.push_back(ui.type() + " " + ui.clazz().name() + " " + ui.layer());
            });
        state->bus->addEventListener(EventApplication::CMD_SAVE, [this](platform::Event& event) {
            // Records the event's value with the save, so "save 1" in an expected list checks the
            // value as well as the fact of saving.
            heard.push_back("save " + static_cast<EventApplication&>(event).dataValue().toText());
        });
        state->bus->addEventListener(EventReward::PUB_NOTES_REWARDED, [this](platform::Event& event) {
            heard.push_back(std::string("rewarded ") +
                            (static_cast<EventReward&>(event).canShowPubReward() ? "true" : "false"));
        });
        // Baseline for the arithmetic below: 3 of 8 tickets leave room for a reward, 20 is the
        // balance notes add to, and a refill stamp of 1 is so old that any restart shows.
        setUser([](VOUser& vo) {
            vo.setTicketsCount(3);
            vo.setMaxTickets(8);
            vo.setHardMoney(20);
            vo.setTsTicket(1);
        });
    }

    void TearDown() override
    {
        platform::web::PageBridge::reset();
        ConfigAdColony::reset();
        PubFixture::TearDown();
    }

    // The event lives on the stack and is gone when the dispatch returns, so a command waiting for
    // a video cannot keep a reference to it.
    void tickets()
    {
        EventTicket look(EventTicket::CMD_LOOK_PUB, nullptr);
        state->bus->dispatchEvent(look);
    }
    void notes()
    {
        EventReward look(EventReward::CMD_LOOK_PUB_NOTES, nullptr);
        state->bus->dispatchEvent(look);
    }

    bool touchable() const { return _stage->touchable(); }

    // The overlay is built on the "screen" layer but hidden with "high", so the two strings differ
    // in more than the event type.
    static constexpr const char* kWaiting = "UIEvent.CMD_BUILD_WAITING ViewWaiting screen";
    static constexpr const char* kWaitingGone = "UIEvent.HIDE ViewWaiting high";

    // Entries pile up in dispatch order across requests; a test that makes several requests clears
    // the list between them or expects the whole run.
    std::vector<std::string> heard;
};

// Only the V4VCReward code with true pays: start and finish leave the count at 3, then the reward
// makes it 4, moves the refill stamp from 1 to now and raises the day's count to 1.
TEST_F(CmdLookPubTest, ARewardedTicketVideoAddsATicketAndRestartsTheRefill)
{
    setUser([](VOUser& vo) { vo.setDid("device-7"); });
    tickets();
    EXPECT_EQ(heard, std::vector<std::string>{kWaiting});
    EXPECT_FALSE(touchable());
    EXPECT_EQ(ads.videos->played, std::vector<std::string>{"v4vc video popups"});
    EXPECT_EQ(ads.videos->customId, "device-7");
    EXPECT_EQ(eids(), std::vector<int>{InsightEvents::TRY_WATCH_PUB_TICKET});

    ads.videos->status("AdStarted");
    ads.videos->status("AdFinished|true");
    EXPECT_EQ(user->user()->ticketsCount(), 3) << "a video played to its end is no reward yet";
    ads.videos->status("V4VCReward|true");
    EXPECT_EQ(user->user()->ticketsCount(), 4);
    EXPECT_DOUBLE_EQ(user->user()->tsTicket(), static_cast<double>(getTimeStamp()));
    EXPECT_EQ(stored(ModelMarketing::PUB_REWARD).toInt(), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{kWaiting, "save 1", kWaitingGone}));
    EXPECT_EQ(eids(), (std::vector<int>{InsightEvents::TRY_WATCH_PUB_TICKET,
                                        InsightEvents::WATCH_VIDEO_SUCCESS_TICKET}));
    // Touch is still blocked although the overlay has gone; it takes one more step of the clock to
    // return.
    EXPECT_FALSE(touchable());
    advance(1);
    EXPECT_TRUE(touchable());

    // Full tickets stay full, but the count and the refill still move.
    setUser([](VOUser& vo) {
        vo.setTicketsCount(8);
        vo.setTsTicket(1);
    });
    tickets();
    ads.videos->status("V4VCReward|true");
    EXPECT_EQ(user->user()->ticketsCount(), 8);
    EXPECT_GT(user->user()->tsTicket(), 1);
    EXPECT_EQ(stored(ModelMarketing::PUB_REWARD).toInt(), 2);
    // Repeats the reward code with no new request. The day's count stays at 2, so one request can
    // be paid once at most.
    ads.videos->status("V4VCReward|true");
    EXPECT_EQ(stored(ModelMarketing::PUB_REWARD).toInt(), 2) << "the command stopped listening";
}

TEST_F(CmdLookPubTest, TheDaysLastTicketVideoClosesThePopupAndTheNextRequestDoesNothing)
{
    store(ModelMarketing::PUB_DATE, ModelMarketing::today());
    // Nine rewards are stored under today's date, so the next is the tenth. It is paid, also hides
    // the tickets popup, and a further request then neither plays a video nor raises an event.
    store(ModelMarketing::PUB_REWARD, 9);
    tickets();
    ads.videos->status("V4VCReward|true");
    EXPECT_EQ(heard, (std::vector<std::string>{kWaiting, "save 1", "UIEvent.HIDE ViewTicketsPub popup",
                                               kWaitingGone}));
    heard.clear();
    advance(1);
    tickets();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(ads.videos->played.size(), 1u);
}

// Each notes video pays 5: 20 becomes 25, then 30. The flag sent with the reward event turns false
// once the stored count goes from 9 to 10.
TEST_F(CmdLookPubTest, ANotesVideoPaysTheSettingAndTellsTheHeaderWhetherAnotherMayFollow)
{
    notes();
    EXPECT_EQ(ads.videos->played, std::vector<std::string>{"v4vc video-notes popups"});
    ads.videos->status("V4VCReward|true");
    EXPECT_EQ(user->user()->hardMoney(), 25);
    EXPECT_EQ(stored(ModelMarketing::PUB_NOTES_REWARD).toInt(), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{kWaiting, "save 1", "rewarded true", kWaitingGone}));
    EXPECT_EQ(eids(), (std::vector<int>{InsightEvents::TRY_WATCH_PUB_NOTES,
                                        InsightEvents::WATCH_VIDEO_SUCCESS_NOTES}));

    heard.clear();
    advance(1);
    store(ModelMarketing::PUB_NOTES_REWARD, 9);
    notes();
    ads.videos->status("V4VCReward|true");
    EXPECT_EQ(user->user()->hardMoney(), 30);
    EXPECT_EQ(heard, (std::vector<std::string>{kWaiting, "save 1", "rewarded false", kWaitingGone}));

    // Inside the first tutorial nothing happens.
    heard.clear();
    // Emptying the storage first keeps the day's used-up count of 10 from explaining the silence,
    // which leaves the tutorial state of 0 as the reason.
    LocalStorage::getInstance().purge();
    setUser([](VOUser& vo) { vo.setFtu(0); });
    notes();
    EXPECT_TRUE(heard.empty());
}

// Every way a video ends without its reward notice gives the overlay and touch back, and pays
// nothing.
TEST_F(CmdLookPubTest, AVideoThatEndsWithoutItsRewardPaysNothing)
{
    struct Case {
        const char* name;
        std::vector<std::string> codes;
        bool ready;
    };
    const std::vector<Case> cases = {
        {"reward refused", {"AdStarted", "AdFinished|true", "V4VCReward|false"}, true},
        {"not played to its end", {"AdStarted", "AdFinished|false"}, true},
        {"another level", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        tickets();
        for (const auto& code : c.codes)
            ads.videos->status(code);
        // An empty code list stands for a reward reported under the level "Other", which must be
        // ignored. The unfinished-video code that follows then ends the request, so this case
        // expects the same events as the rest.
        if (c.codes.empty()) {
            ads.videos->status("Other", "V4VCReward|true");
            ads.videos->status("AdFinished|false");
        }
        EXPECT_EQ(heard, (std::vector<std::string>{kWaiting, kWaitingGone}));
        EXPECT_EQ(user->user()->ticketsCount(), 3);
        EXPECT_EQ(stored(ModelMarketing::PUB_REWARD).toInt(), 0);
        // Besides checking touch, this lets the delayed release run before the next case makes its
        // request.
        advance(1);
        EXPECT_TRUE(touchable());
    }

    // No video ready: the request shows nothing and leaves touch alone.
    heard.clear();
    ads.videos->ready.clear();
    tickets();
    notes();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(touchable());
}

// A video whose network never tells its end gives the overlay and touch back after the limit; a
// reward told later is still paid.
TEST_F(CmdLookPubTest, AVideoThatNeverEndsGivesTouchBack)
{
    tickets();
    // One unit before the limit touch is still blocked; two more take the clock to one past it,
    // where the overlay goes, and another step gives touch back.
    advance(CmdLookPubBase::VIDEO_TIME_LIMIT - 1);
    EXPECT_FALSE(touchable());
    advance(2);
    EXPECT_EQ(heard, (std::vector<std::string>{kWaiting, kWaitingGone}));
    advance(1);
    EXPECT_TRUE(touchable());

    ads.videos->status("V4VCReward|true");
    EXPECT_EQ(user->user()->ticketsCount(), 4);
    // The late reward adds a save but no second hide, because the time limit has already removed
    // the overlay.
    EXPECT_EQ(heard, (std::vector<std::string>{kWaiting, kWaitingGone, "save 1"}));
    EXPECT_TRUE(touchable());
}

// On the web the request calls the host page instead of playing a video, and the page's callback
// is the reward notice. The payload does not matter: a text, an empty value or no argument at all
// is accepted.
TEST_F(CmdLookPubTest, OnTheWebThePagesOfferWallGrantsOnceForEachOpening)
{
    ConfigApplication::PLATFORM_WEB = true;
    ads.use(testing_support::DeviceCase::WebPlugIn);
    platform::device::Device::setWebBuild(Value::object());
    Consts::ID = "page-1";
    setUser([](VOUser& vo) { vo.setNid("1000042"); });
    auto page = testing_support::RecordingHostPage::install("offerCallback");

    tickets();
    // An assertion that stops the test guards the indexing below, which would read past the end if
    // the page had not been called.
    ASSERT_EQ(page->calls.size(), 1u);
    EXPECT_EQ(page->calls[0].name, "showOfferWall");
    ASSERT_EQ(page->calls[0].arguments.size(), 3u);
    EXPECT_EQ(page->calls[0].arguments[0]["id"].toText(), "page-1");
    EXPECT_EQ(page->calls[0].arguments[0]["function"].toText(), "offerCallback");
    EXPECT_EQ(page->calls[0].arguments[1].toText(), "1000042");
    // The third argument tells the two requests apart: true for tickets, false for notes.
    EXPECT_TRUE(page->calls[0].arguments[2].toBool());
    EXPECT_TRUE(heard.empty()) << "no overlay on the web";
    EXPECT_TRUE(touchable());

    platform::web::PageBridge::call("offerCallback", {Value("whatever")});
    EXPECT_EQ(user->user()->ticketsCount(), 4);
    // The hide event is sent on the web too, even though no overlay was built.
    EXPECT_EQ(heard, (std::vector<std::string>{"save 1", kWaitingGone}));
    platform::web::PageBridge::call("offerCallback", {Value()});
    EXPECT_EQ(user->user()->ticketsCount(), 4) << "one opening, one reward";

    advance(1);
    notes();
    ASSERT_EQ(page->calls.size(), 2u);
    EXPECT_FALSE(page->calls[1].arguments[2].toBool());
    platform::web::PageBridge::call("offerCallback", {});
    EXPECT_EQ(user->user()->hardMoney(), 25);
    Consts::ID = "";

    // Without a page nothing happens.
    platform::web::PageBridge::reset();
    heard.clear();
    tickets();
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace bramble::test

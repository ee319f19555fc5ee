/*
 * Follows one interstitial at a time through the manager: request, load, show, close. Time is
 * driven by hand, and the scripted network's adverts report only the notices that a test sends.
 * Each request writes its name with "complete" or "cancel" into a shared list, which shows whose
 * callback ran and when. Beside the callbacks the tests watch the stage's touch switch, which the
 * manager takes when an advert goes on screen and gives back when it lets the advert go.
 */
#include "managers/pub/ManagerMoPub.hpp"

#include "controllers/commands/CmdVantelBase.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Stage.hpp"

#include "game/managers/pub/ScriptedAdNetworks.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using bramble::CmdVantelBase;
using bramble::ManagerMoPub;
using Notice = platform::device::InterstitialAd::Notice;
using testing_support::DeviceCase;

class ManagerMoPubTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::installClock(&clock);
        platform::display::Stage::setCurrent(stage.get());
    }
    // The clock and the stage are installed by bare pointer and belong to the fixture, so both are
    // withdrawn before the members are destroyed.
    void TearDown() override
    {
        platform::display::Stage::setCurrent(nullptr);
        platform::installClock(nullptr);
    }

    // Moves both sources of time together. The clock goes first, so whatever the juggler runs
    // already reads the new time.
    void advance(double seconds)
    {
        clock.advance(seconds);
        stage->juggler().advanceTime(seconds);
    }

    // Asks for an interstitial whose callbacks write into `heard` under the name.
    void ask(const std::string& name, int timeOut = 3000)
    {
        ManagerMoPub::getInstance().showInterstitial([this, name] { heard.push_back(name + " complete"); },
                                                     [this, name] { heard.push_back(name + " cancel"); },
                                                     timeOut);
    }

    platform::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = platform::display::Stage::create(800, 600);
    testing_support::PhoneAds ads;
    std::vector<std::string> heard;
};

TEST_F(ManagerMoPubTest, RefusesOffAPhoneAndBeforeInitialize)
{
    ask("early");
    // A refused request still ends through its cancel, at once and without creating an advert.
    EXPECT_EQ(heard, std::vector<std::string>{"early cancel"});
    EXPECT_TRUE(ads.interstitials->made.empty());

    ads.use(DeviceCase::Linux);
    // Changing the device resets the managers, so the instance is fetched after it; a reference
    // from before would be stale.
    ManagerMoPub& desktop = ManagerMoPub::getInstance();
    desktop.initialize("unit");
    EXPECT_FALSE(desktop.isInitialized());
    EXPECT_FALSE(desktop.isSupported());
    heard.clear();
    ask("desktop");
    EXPECT_EQ(heard, std::vector<std::string>{"desktop cancel"});
    EXPECT_TRUE(ads.interstitials->made.empty());

    EXPECT_THROW(ManagerMoPub(nullptr), std::logic_error);
}

TEST_F(ManagerMoPubTest, ShowsAnAdvertThatArrivesInTimeAndTakesTouchWhileItIsOnScreen)
{
    ads.initialize();
    ManagerMoPub& manager = ManagerMoPub::getInstance();
    ask("first");
    auto ad = ads.interstitials->last();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ads.interstitials->units, std::vector<std::string>{"unit"});
    EXPECT_EQ(ad->loads, 1);
    EXPECT_TRUE(stage->touchable()) << "loading takes no touch";

    // A second request meanwhile is refused through its own cancel; the first goes on without
    // callbacks.
    ask("second");
    EXPECT_EQ(heard, std::vector<std::string>{"second cancel"});
    // 2.9 seconds is still inside the default time-out of 3000 milliseconds.
    advance(2.9);
    ad->notify(Notice::Loaded);
    EXPECT_EQ(ad->shows, 1);
    EXPECT_EQ(heard, std::vector<std::string>{"second cancel"});
    EXPECT_FALSE(stage->touchable());
    EXPECT_TRUE(manager.isShowing());

    ad->notify(Notice::Closed);
    EXPECT_TRUE(stage->touchable());
    EXPECT_FALSE(manager.holdsInterstitial());
    // The manager also stops listening, so later notices from this advert reach nobody.
    EXPECT_FALSE(ad->listened());

    heard.clear();
    ask("third");
    ads.interstitials->last()->notify(Notice::Loaded);
    // With no second request in between, complete runs as soon as the advert is loaded and shown,
    // without waiting for its close.
    EXPECT_EQ(heard, std::vector<std::string>{"third complete"});
}

TEST_F(ManagerMoPubTest, ALateOrFailedAdvertIsDroppedThroughItsCancel)
{
    ads.initialize();
    struct Case {
        const char* name;
        int timeOut;
        double waited;
        Notice notice;
        bool shown;
    };
    // The time-out is in milliseconds and its limit is inclusive: at 3000, a load after 3.0
    // seconds is shown and one after 3.001 is dropped. Zero means no limit, so even 30 seconds is
    // in time. A failed load cancels however early it comes.
    const std::vector<Case> cases = {
        {"late", 3000, 3.001, Notice::Loaded, false},
        {"no time-out", 0, 30, Notice::Loaded, true},
        {"just in time", 3000, 3.0, Notice::Loaded, true},
        {"failed", 3000, 1, Notice::LoadFailed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        ask(c.name, c.timeOut);
        auto ad = ads.interstitials->last();
        advance(c.waited);
        ad->notify(c.notice);
        EXPECT_EQ(ad->shows, c.shown ? 1 : 0);
        EXPECT_EQ(heard, std::vector<std::string>{std::string(c.name) + (c.shown ? " complete" : " cancel")});
        EXPECT_EQ(stage->touchable(), !c.shown);
        // Ends the case so that the next request is not refused as a second one. For a shown
        // advert this also gives touch back; for a dropped one touch was already free.
        ManagerMoPub::getInstance().removeInterstitial();
        EXPECT_TRUE(stage->touchable());
        EXPECT_FALSE(ManagerMoPub::getInstance().holdsInterstitial());
    }
}

TEST_F(ManagerMoPubTest, ExpiredChangesNothingAndLateNoticesOfADroppedAdvertAreIgnored)
{
    ads.initialize();
    ask("first");
    auto first = ads.interstitials->last();
    first->notify(Notice::Expired);
    EXPECT_TRUE(ManagerMoPub::getInstance().holdsInterstitial());
    EXPECT_TRUE(heard.empty());

    ManagerMoPub::getInstance().removeInterstitial();
    // Removing an advert that is still loading ends its request through the cancel callback, so
    // the caller is not left waiting.
    EXPECT_EQ(heard, std::vector<std::string>{"first cancel"});
    first->notify(Notice::Loaded);
    EXPECT_EQ(first->shows, 0);
    EXPECT_TRUE(stage->touchable());
}

// The stage's switch is the commands' own: a failed load leaves a command's lock alone, and an
// advert that never reports its close still gives touch back.
TEST_F(ManagerMoPubTest, TheTouchLockStaysTheCommandsOwn)
{
    ads.initialize();
    // The lock is taken by a command before the request, so the manager has nothing of its own to
    // release when the load fails.
    CmdVantelBase::deactivateTouchable();
    ask("failed");
    ads.interstitials->last()->notify(Notice::LoadFailed);
    EXPECT_FALSE(stage->touchable()) << "the manager gives back only what it took";

    // A command's pending re-enable does not give touch back over an advert on screen.
    CmdVantelBase::activateTouchable(1);
    ask("shown");
    ads.interstitials->last()->notify(Notice::Loaded);
    // Two seconds go past the command's delay of 1, so its re-enable has come due while the advert
    // is still up.
    advance(2);
    EXPECT_FALSE(stage->touchable());

    // No Closed notice is sent. Once the limit has passed the manager lets the advert go by itself
    // and frees touch.
    advance(ManagerMoPub::SHOWN_TIME_LIMIT);
    EXPECT_TRUE(stage->touchable());
    EXPECT_FALSE(ManagerMoPub::getInstance().holdsInterstitial());
}

} // namespace

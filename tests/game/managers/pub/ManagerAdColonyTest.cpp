/*
 * Checks the rewarded-video manager against a scripted video network that records what it is asked
 * to configure and play. Calls go in through the manager's singleton, and results are read from
 * the network's records and from the events the manager dispatches. Since the scripted network
 * plays nothing by itself, the tests send its status codes by hand and compare the notices that
 * follow. Listeners go on the singleton that is current when hearAll runs, so it is called after
 * the phone is set up.
 */
#include "managers/pub/ManagerAdColony.hpp"

#include "managers/pub/AdColonyEvent.hpp"

#include "game/managers/pub/ScriptedAdNetworks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bramble::AdColonyEvent;
using bramble::ManagerAdColony;

class ManagerAdColonyTest : public ::testing::Test {
protected:
    void hearAll()
    {
        for (const char* type : {AdColonyEvent::ON_PLAY_V4VC_START, AdColonyEvent::ON_PLAY_V4VC_SUCCESS,
                                 AdColonyEvent::ON_PLAY_V4VC_FAIL, AdColonyEvent::ON_REWARD_V4VC_SUCCESS,
                                 AdColonyEvent::ON_REWARD_V4VC_FAIL})
            ManagerAdColony::getInstance().addEventListener(
                type, [this](platform::Event& event) { heard.push_back(event.type()); });
    }

    testing_support::PhoneAds ads;
    std::vector<std::string> heard;
};

TEST_F(ManagerAdColonyTest, EverythingIsRefusedBeforeInitializeAndWithoutSupport)
{
    ManagerAdColony& manager = ManagerAdColony::getInstance();
    hearAll();
    // The zones are ready from the start, so the refusals below come from the missing initialize
    // and not from an empty network.
    ads.videos->ready = {"video", "v4vc"};
    EXPECT_FALSE(manager.isV4VCAvailableWithVideo());
    manager.showV4VCWithVideo();
    manager.setCustomID("device");
    EXPECT_EQ(manager.getCustomID(), "");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(ads.videos->played.empty());

    // Support and initialization are separate: without support the manager still counts as
    // initialized, but the network is never configured and a play request ends without a failure
    // notice.
    ads.videos->supported = false;
    manager.initialize("app", "v4vc", "video", "v4vc", "video-notes");
    EXPECT_TRUE(manager.isInitialized());
    EXPECT_FALSE(manager.isSupported());
    EXPECT_FALSE(manager.isV4VCAvailable());
    manager.showV4VC();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(ads.videos->configured.empty());
    EXPECT_THROW(ManagerAdColony(nullptr), std::logic_error);
}

TEST_F(ManagerAdColonyTest, ConfiguresOnceAndPlaysInTheAskedOrDefaultZone)
{
    ads.initialize();
    ManagerAdColony& manager = ManagerAdColony::getInstance();
    manager.initialize("other", "x", "y", "z", "w");
    // The scripted network joins client version and app id with a space. A single entry shows that
    // the second initialize, with "other", was ignored.
    EXPECT_EQ(ads.videos->configured, std::vector<std::string>{"1.0 app"});
    // The zones are handed over in the manager's own order, not in that of the arguments, and
    // "v4vc", given twice, stays in the list twice.
    EXPECT_EQ(ads.videos->configuredZones,
              (std::vector<std::string>{"video", "v4vc", "video-notes", "v4vc"}));

    hearAll();
    ads.videos->ready = {"video", "video-notes"};
    EXPECT_TRUE(manager.isV4VCAvailableWithVideo());
    EXPECT_FALSE(manager.isV4VCAvailable()) << "its default is the rewarded zone";
    manager.showV4VCWithVideo();
    manager.showV4VCWithVideo("video-notes");
    // Without an argument the WithVideo call plays the "video" zone, otherwise the zone asked for.
    // Both go out as rewarded plays with pop-ups, not as plain videos.
    EXPECT_EQ(ads.videos->played, (std::vector<std::string>{"v4vc video popups", "v4vc video-notes popups"}));
    manager.setCustomID("device");
    EXPECT_EQ(manager.getCustomID(), "device");

    // Nothing ready: the failure is told at once.
    manager.showV4VC();
    EXPECT_EQ(heard, std::vector<std::string>{AdColonyEvent::ON_PLAY_V4VC_FAIL});
    heard.clear();
    manager.showVideoAd("nowhere");
    EXPECT_TRUE(heard.empty()) << "a plain video tells nothing";
}

TEST_F(ManagerAdColonyTest, StatusCodesBecomeNotices)
{
    ads.initialize();
    hearAll();
    struct Case {
        const char* level;
        const char* code;
        const char* notice; // null: nothing
    };
    // A code is a name followed by fields split at the bar. A finish counts as a success only with
    // "true", so a bare "AdFinished" is a failure, while "AdStarted" with an extra field is no
    // notice at all. Codes under another level are ignored even when they are well formed.
    const std::vector<Case> cases = {
        {"AdColony", "AdStarted", AdColonyEvent::ON_PLAY_V4VC_START},
        {"AdColony", "AdFinished|true", AdColonyEvent::ON_PLAY_V4VC_SUCCESS},
        {"AdColony", "AdFinished|false", AdColonyEvent::ON_PLAY_V4VC_FAIL},
        {"AdColony", "AdFinished", AdColonyEvent::ON_PLAY_V4VC_FAIL},
        {"AdColony", "V4VCReward|true|5|coins", AdColonyEvent::ON_REWARD_V4VC_SUCCESS},
        {"AdColony", "V4VCReward|false", AdColonyEvent::ON_REWARD_V4VC_FAIL},
        {"AdColony", "AdStarted|true", nullptr},
        {"AdColony", "Unknown|true", nullptr},
        {"Other", "AdStarted", nullptr},
        {"Other", "V4VCReward|true", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.code);
        heard.clear();
        ads.videos->status(c.level, c.code);
        // Comparing the whole list also catches a code that gives more than one notice.
        EXPECT_EQ(heard, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    }
    ManagerAdColony::getInstance().removeListeners();
    heard.clear();
    // The same code gave a start notice in the first case, so the silence comes from
    // removeListeners.
    ads.videos->status("AdStarted");
    EXPECT_TRUE(heard.empty());
}

} // namespace

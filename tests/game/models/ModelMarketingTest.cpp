/*
 * Drives the marketing rules for the rating prompt, the interstitials and the rewarded videos. The
 * tests put races, level, purchases, tutorial state and device in place through the fixture, then
 * call checkMarketing or one of the canShow methods. The outcome is read from the events heard on
 * the bus, the ads made and the values in local storage. Storage also links successive calls,
 * since it keeps the race count of the last prompt and the date and counter of the daily caps, so
 * the order of steps within a test matters.
 */
#include "models/ModelMarketing.hpp"

#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "managers/pub/ManagerMoPub.hpp"
#include "tracking/InsightEvents.hpp"
#include "utils/system/getApplicationVersion.hpp"

#include "game/managers/pub/PubFixture.hpp"
#include "game/utils/WarningLog.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using Notice = platform::device::InterstitialAd::Notice;
using platform::Value;
using testing_support::DeviceCase;

// Adds a record of the CMD_BUILD_PUSH_RATE events to the base fixture, so that a test can tell
// whether and how often a rating prompt was asked for.
class ModelMarketingTest : public PubFixture {
protected:
    void SetUp() override
    {
        // The base part runs first because the listener below is attached through the base's
        // state.
        PubFixture::SetUp();
        state->bus->addEventListener(EventUI::CMD_BUILD_PUSH_RATE, [this](platform::Event& event) {
            auto& ui = static_cast<EventUI&>(event);
            heard.push_back(ui.clazz().name() + " " + ui.layer() + " " + ui.transition());
        });
    }

    // Settings from a list of {key, value}.
    void settings(const std::vector<std::pair<std::string, Value>>& entries)
    {
        // The pairs are turned into JSON text, so they go through the same parsing as a server's
        // list. Keys left out of a call keep their earlier values, which the interstitial test
        // relies on.
        Value list = Value::array();
        for (const auto& [key, value] : entries)
            list.push(Value::object({{"key", key}, {"value", value}}));
        marketing->setMarketing(platform::toJson(list));
    }

    std::vector<std::string> heard;
};

TEST_F(ModelMarketingTest, TheDefaultsAskForARatingAfterFiveRankedWinsAndSixRacesApart)
{
    ads.initialize();
    // Four ranked wins with a check after each must stay silent; the fifth reaches the starting
    // threshold.
    for (std::size_t n = 0; n < 4; ++n) {
        winRanked(n);
        marketing->checkMarketing();
    }
    EXPECT_TRUE(heard.empty());
    winRanked(4);
    marketing->checkMarketing();
    EXPECT_EQ(heard, std::vector<std::string>{"ViewPushRate screen RightToLeft"});
    // The race count at the prompt is stored under a key that carries the version, and the next
    // prompt is spaced from it.
    EXPECT_EQ(stored(ModelMarketing::RATE_RACES + getApplicationVersion()).toInt(), 5);
    EXPECT_TRUE(stored(ModelMarketing::PUB_RACES).isUndefined()) << "the interstitial rule is not asked";

    // Spacing counts from the stored 5: after ten races the gap is 5, one short of six, and the
    // eleventh race closes it.
    lose(5);
    marketing->checkMarketing();
    EXPECT_EQ(heard.size(), 1u);
    lose(1);
    marketing->checkMarketing();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(ads.interstitials->made.empty()) << "interstitials are off by default";
    EXPECT_TRUE(eids().empty());
}

TEST_F(ModelMarketingTest, ThePlayersAnswersAndTheBuildStopTheRatingPrompt)
{
    struct Case {
        const char* name;
        const char* key;
        Value value;
        DeviceCase device;
        bool web;
        bool asked;
    };
    const std::string version = getApplicationVersion();
    const std::vector<Case> cases = {
        {"no longer ask", ModelMarketing::RATE_NO_LONGER_ASK, "1", DeviceCase::IPhone, false, false},
        {"ask again", ModelMarketing::RATE_NO_LONGER_ASK, "0", DeviceCase::IPhone, false, true},
        {"rated this version", "rate_", "1", DeviceCase::IPhone, false, false},
        {"rated another version", "rate_0.9.0", "1", DeviceCase::Android, false, true},
        {"desktop", "", nullptr, DeviceCase::Linux, false, false},
        {"web", "", nullptr, DeviceCase::WebPlugIn, true, false},
    };
    // Five ranked wins meet the starting threshold once for the whole table, so each result
    // depends only on the stored answer, the device and the web flag.
    for (std::size_t n = 0; n < 5; ++n)
        winRanked(n);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Storage is emptied for each case, or one player's answer would carry over into the next.
        LocalStorage::getInstance().purge();
        ads.use(c.device);
        ConfigApplication::PLATFORM_WEB = c.web;
        // A bare "rate_" in the table is completed with the running version, while "rate_0.9.0" is
        // used as written. An empty key stores nothing.
        const std::string key = std::string(c.key) == "rate_" ? "rate_" + version : c.key;
        if (!key.empty())
            store(key, c.value);
        EXPECT_EQ(marketing->canShowRate(), c.asked);
    }
}

TEST_F(ModelMarketingTest, InterstitialsFollowTheLevelThePurchasesAndTheSpacing)
{
    ads.initialize();
    settings({{ModelMarketing::PUB_START_AT_N_LEVEL, 3}, {ModelMarketing::PUB_REPEAT_AFTER_N_RACES, 2}});
    reachLevel(2);
    lose(1);
    marketing->checkMarketing();
    EXPECT_TRUE(ads.interstitials->made.empty()) << "below the level";

    // The second race is run at the required level, so an interstitial is made. The attempt is
    // reported at once, the success only when the ad gives its Loaded notice.
    reachLevel(3);
    lose(1);
    marketing->checkMarketing();
    ASSERT_EQ(ads.interstitials->made.size(), 1u);
    EXPECT_EQ(eids(), std::vector<int>{InsightEvents::TRY_WATCH_PUB});
    ads.interstitials->last()->notify(Notice::Loaded);
    EXPECT_EQ(eids(), (std::vector<int>{InsightEvents::TRY_WATCH_PUB, InsightEvents::SUCCESS_WATCH_PUB}));
    ads.interstitials->last()->notify(Notice::Closed);
    EXPECT_EQ(stored(ModelMarketing::PUB_RACES).toInt(), 2);

    // The last interstitial was stored at race 2, so race 3 is one apart and refused, while race 4
    // is two apart and allowed.
    lose(1);
    marketing->checkMarketing();
    EXPECT_EQ(ads.interstitials->made.size(), 1u) << "one race after";
    lose(1);
    marketing->checkMarketing();
    EXPECT_EQ(ads.interstitials->made.size(), 2u) << "two races after";
    // The second interstitial never got a Closed notice, so it is removed by hand before the rule
    // is asked again.
    ManagerMoPub::getInstance().removeInterstitial();

    // The second pair is tested first; a stop after purchases beats both.
    settings(
        {{ModelMarketing::PUB_NPU_START_AT_N_LEVEL, 1}, {ModelMarketing::PUB_NPU_REPEAT_AFTER_N_RACES, 0}});
    EXPECT_TRUE(marketing->canShowPub());
    EXPECT_TRUE(marketing->canShowPub()) << "a repeat of 0 allows one after every race";
    // The stop refuses from its own value on: 0 refuses straight away, while 2 lets one purchase
    // pass and refuses at two.
    settings({{ModelMarketing::PUB_STOP_AFTER_N_IAP, 0}});
    EXPECT_FALSE(marketing->canShowPub());
    settings({{ModelMarketing::PUB_STOP_AFTER_N_IAP, 2}});
    setUser([](VOUser& vo) { vo.setPaiements(1); });
    EXPECT_TRUE(marketing->canShowPub());
    setUser([](VOUser& vo) { vo.setPaiements(2); });
    EXPECT_FALSE(marketing->canShowPub());

    ads.use(DeviceCase::Linux);
    // With two purchases made, a stop of 2 would refuse by itself. It is replaced by -1 to leave
    // the desktop as the reason for the refusal.
    settings({{ModelMarketing::PUB_STOP_AFTER_N_IAP, -1}});
    EXPECT_FALSE(marketing->canShowPub()) << "never on the desktop";
}

TEST_F(ModelMarketingTest, TheServersListTakesOnlyTheTenSettingsTheEarlierEntryWinning)
{
    // Listening starts before the first list is set, so that its warnings are counted too.
    auto log = utils_test::WarningLog::listen();
    store("fx", true);
    store(ModelMarketing::RATE_NO_LONGER_ASK, "1");
    // Usable entries are mixed with a null, an entry without a key, a duplicate and keys that are
    // not settings. The first rateStartAtNRaces of 2 holds against the later 9, and the text "7.9"
    // is cut to 7.
    marketing->setMarketing(R"([{"key": "rateStartAtNRaces", "value": 2}, null, {"value": 4},
        {"key": "rateStartAtNRaces", "value": 9}, {"key": "pubStartAtNlevel", "value": "7.9"},
        {"key": "rateRepeatAfterNRaces"}, {"key": "fx", "value": 0}, {"key": "rate_no_longer_ask", "value": 0},
        {"key": "pub_races", "value": 100}])");
    EXPECT_EQ(marketing->setting(ModelMarketing::RATE_START_AT_N_RACES), 2);
    EXPECT_EQ(marketing->setting(ModelMarketing::PUB_START_AT_N_LEVEL), 7);
    EXPECT_EQ(marketing->setting(ModelMarketing::RATE_REPEAT_AFTER_N_RACES), 0) << "a missing value is 0";
    EXPECT_EQ(stored(ModelMarketing::RATE_START_AT_N_RACES).toInt(), 2);
    EXPECT_EQ(stored(ModelMarketing::RATE_REPEAT_AFTER_N_RACES).toInt(), 0);
    EXPECT_EQ(marketing->setting(ModelMarketing::MAX_VIDEOS_WATCHED_PER_DAY), 10) << "not in the list";
    // The list cannot overwrite the sound switch, the prompts' answers or the counters.
    EXPECT_TRUE(stored("fx").toBool());
    EXPECT_EQ(stored(ModelMarketing::RATE_NO_LONGER_ASK).toText(), "1");
    EXPECT_TRUE(stored(ModelMarketing::PUB_RACES).isUndefined());
    EXPECT_EQ(log->lines.size(), 3u);

    // A text that is no list changes nothing, with a warning.
    for (const Value& wrong : {Value("[{\"key\""), Value("{\"key\": \"a\"}"), Value(Value::array())}) {
        // Each of the three refused values adds one warning, which takes the count from 3 to 6.
        marketing->setMarketing(wrong);
        EXPECT_EQ(marketing->setting(ModelMarketing::RATE_START_AT_N_RACES), 2) << wrong.toText();
    }
    EXPECT_EQ(log->lines.size(), 6u);

    // No list: the stored copies come back, a stored 0 reading as absent.
    auto restarted = std::make_shared<ModelMarketing>();
    // A new model has only the stored copies to go by. The repeat of 0 held in the first model,
    // but here it gives way to the default of 6, while 2 and 7 survive.
    restarted->setMarketing(nullptr);
    EXPECT_EQ(restarted->setting(ModelMarketing::RATE_START_AT_N_RACES), 2);
    EXPECT_EQ(restarted->setting(ModelMarketing::RATE_REPEAT_AFTER_N_RACES), 6);
    EXPECT_EQ(restarted->setting(ModelMarketing::PUB_START_AT_N_LEVEL), 7);
    EXPECT_EQ(log->lines.size(), 6u) << "no list is no fault";
}

TEST_F(ModelMarketingTest, TheDailyCapsCountWithinADayAndStartOverTheNext)
{
    struct Cap {
        const char* name;
        bool (ModelMarketing::*ask)() const;
        const char* capKey;
        const char* dateKey;
        const char* countKey;
    };
    const std::vector<Cap> caps = {
        {"tickets", &ModelMarketing::canShowPubTicketReward, ModelMarketing::MAX_VIDEOS_WATCHED_PER_DAY,
         ModelMarketing::PUB_DATE, ModelMarketing::PUB_REWARD},
        {"notes", &ModelMarketing::canShowPubNotesReward, ModelMarketing::MAX_VIDEOS_HEADER_WATCHED_PER_DAY,
         ModelMarketing::PUB_NOTES_DATE, ModelMarketing::PUB_NOTES_REWARD},
    };
    for (const Cap& cap : caps) {
        SCOPED_TRACE(cap.name);
        // The day is read anew for each cap, because the pass before has moved the clock on.
        const int today = ModelMarketing::today();
        auto ask = [&] { return ((*marketing).*cap.ask)(); };
        // Asking stamps the date but counts no video, so the test raises the counter itself.
        // Counts 0 to 9 lie below the cap of 10; the next ask finds 10 and is refused.
        for (int reward = 0; reward < 10; ++reward) {
            ASSERT_TRUE(ask()) << reward;
            EXPECT_EQ(stored(cap.dateKey).toInt(), today);
            store(cap.countKey, stored(cap.countKey).toInt() + 1);
        }
        EXPECT_FALSE(ask()) << "the tenth reward was the last";
        advance(24 * 3600);
        // The first ask on the new day does the resetting: it stores the new date and puts the
        // counter back to 0.
        EXPECT_TRUE(ask());
        EXPECT_EQ(stored(cap.dateKey).toInt(), ModelMarketing::today());
        EXPECT_EQ(stored(cap.countKey).toInt(), 0);

        // A date ahead refuses until it comes, unless no video was counted on it.
        store(cap.dateKey, ModelMarketing::today() + 1);
        // Three is below the cap of 10, so the refusal comes from the date ahead. With a count of
        // 0 the ask succeeds and brings the stored date back to today.
        store(cap.countKey, 3);
        EXPECT_FALSE(ask());
        store(cap.countKey, 0);
        EXPECT_TRUE(ask());
        EXPECT_EQ(stored(cap.dateKey).toInt(), ModelMarketing::today());

        settings({{cap.capKey, 0}});
        EXPECT_FALSE(ask()) << "a cap of 0 switches them off";
        settings({{cap.capKey, 10}});
    }
}

TEST_F(ModelMarketingTest, HardCurrencyVideosWaitForTheFirstTutorialAndNeitherRunsOnTheDesktop)
{
    ASSERT_NE(state->get<ModelFTU>()->getFTU(), nullptr) << "the data files' script has chapters";
    setUser([](VOUser& vo) { vo.setFtu(0); });
    EXPECT_FALSE(marketing->canShowPubNotesReward()) << "inside the first tutorial";
    // The tutorial is tested before the day is stamped, so a refusal leaves no date behind. Ticket
    // videos do not wait for the tutorial.
    EXPECT_TRUE(stored(ModelMarketing::PUB_NOTES_DATE).isUndefined());
    EXPECT_TRUE(marketing->canShowPubTicketReward());
    // A finished player whose newer script has a chapter left still gets them.
    setUser([](VOUser& vo) { vo.setFtu(1); });
    EXPECT_TRUE(marketing->canShowPubNotesReward());

    ads.use(DeviceCase::Linux);
    EXPECT_FALSE(marketing->canShowPubNotesReward());
    EXPECT_FALSE(marketing->canShowPubTicketReward());
    ads.use(DeviceCase::WebPlugIn);
    // On the web both kinds of video run, although the rating prompt is refused there.
    ConfigApplication::PLATFORM_WEB = true;
    EXPECT_TRUE(marketing->canShowPubNotesReward());
    EXPECT_TRUE(marketing->canShowPubTicketReward());
}

} // namespace
} // namespace bramble::test

/*
 * Drives the TrackerManager facade and observes it from three sides: the events that reach the
 * tracker, the lines in the logger and the lines in an in-app console. The facade is a single
 * shared instance with static settings, so tests switch debug back off themselves, and a test that
 * needs a newly built facade calls reset first.
 */
#include "tracking/TrackerManager.hpp"

#include "fw/tools/insights/InsightsTracker.hpp"
#include "fw/tools/insights/InsightsTokenDatasBuilder.hpp"
#include "fw/tools/insights/InsightsWebTracker.hpp"
#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "utils/logger/ILogConsole.hpp"
#include "utils/logger/log.hpp"

#include <gtest/gtest.h>

namespace bramble::test {
namespace {

using TrackerManagerTest = StartUpFixture;

TEST_F(TrackerManagerTest, IsOneFacadeThatRefusesIdsOfZeroOrLess)
{
    EXPECT_EQ(&TrackerManager::getInstance(), &TrackerManager::getInstance());
    TrackerManager::debug = true;
    // Both 0 and -5 are dropped with one warning each, which makes the count of 2; 1 is the lowest
    // id that goes through.
    for (int refused : {0, -5})
        TrackerManager::getInstance().trackInsightsEID(refused);
    TrackerManager::debug = false;
    EXPECT_TRUE(tracker->events.empty());
    EXPECT_EQ(logger->count("w:TrackerManager :: trackInsightsEID (FAILED)"), 2u);

    TrackerManager::getInstance().trackInsightsEID(1, platform::Value::object({{"a", 1}}));
    ASSERT_EQ(tracker->ids(), std::vector<int>{1});
    EXPECT_EQ(tracker->events[0].payload["a"].toText(), "1");
}

TEST_F(TrackerManagerTest, EachDesktopRunReportsUnderAFreshIdWithTheWebTracker)
{
    std::vector<std::string> ids;
    for (int run = 0; run < 2; ++run) {
        // The reset makes the next getInstance build the facade again. The service address and the
        // user id are set in between, so they are in place by then.
        TrackerManager::reset();
        Consts::INSIGHT_SERVICE_URL = "https://insight.test/api";
        Consts::USER_NID = "aa:bb:cc:dd:ee:ff";
        TrackerManager::getInstance();
        auto* tracker = dynamic_cast<InsightsWebTracker*>(InsightsTracker::tracker());
        ASSERT_NE(tracker, nullptr);
        EXPECT_TRUE(tracker->initialized());
        // The preset id has 17 characters, so a length of 36 shows that it was not taken over. 36
        // is 32 digits plus four hyphens, the first at index 8.
        ASSERT_EQ(TrackerManager::USER_NID.size(), 36u);
        EXPECT_EQ(TrackerManager::USER_NID[8], '-');
        ids.push_back(TrackerManager::USER_NID);
    }
    EXPECT_NE(ids[0], ids[1]);
}

// The in-app console of a developer build.
class RecordingConsole : public ILogConsole {
public:
    void log(const std::string& text) override { lines.push_back(text); }
    void clear() override {}
    std::vector<std::string> lines;
};

TEST_F(TrackerManagerTest, TheConsoleShowsTheDataButNeverAToken)
{
    RecordingConsole console;
    installLogConsole(&console);
    TrackerManager::debug = true;
    TrackerManager::getInstance().trackInsightsEID(130000, InsightsTokenDatasBuilder::build("s3cret"));
    TrackerManager::getInstance().trackInsightsEID(150000, platform::Value::object({{"value", 2}}));
    TrackerManager::debug = false;
    // The console is a local object installed by address. It is taken out before the first ASSERT,
    // which could otherwise leave the test early with a dangling pointer installed.
    installLogConsole(nullptr);

    ASSERT_EQ(tracker->ids(), (std::vector<int>{130000, 150000}));
    // The token still travels in the event itself; it is only kept out of the texts.
    EXPECT_EQ(tracker->events[0].payload["token"].toText(), "s3cret");
    // The token event gives one line, its id, while the plain event gives a second line for its
    // value.
    EXPECT_EQ(console.lines, (std::vector<std::string>{"TrackerManager :: Debug -> trackInsightsEID - eventID = 130000",
                                                       "TrackerManager :: Debug -> trackInsightsEID - eventID = 150000",
                                                       "TrackerManager :: trackInsightsEID :: [ value ] = 2"}));
    for (const auto& line : logger->lines)
        EXPECT_EQ(line.find("s3cret"), std::string::npos);
}

} // namespace
} // namespace bramble::test

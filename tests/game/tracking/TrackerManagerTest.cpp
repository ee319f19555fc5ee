#include "tracking/TrackerManager.hpp"

#include "game/controllers/commands/startUp/StartUpFixture.hpp"

#include <gtest/gtest.h>

namespace bramble::test {
namespace {

using TrackerManagerTest = StartUpFixture;

TEST_F(TrackerManagerTest, IsOneFacadeThatRefusesIdsOfZeroOrLess)
{
    EXPECT_EQ(&TrackerManager::getInstance(), &TrackerManager::getInstance());
    TrackerManager::debug = true;
    for (int refused : {0, -5})
        TrackerManager::getInstance().trackInsightsEID(refused);
    TrackerManager::debug = false;
    EXPECT_TRUE(tracker->events.empty());
    EXPECT_EQ(logger->count("w:TrackerManager :: trackInsightsEID (FAILED)"), 2u);

    TrackerManager::getInstance().trackInsightsEID(1, platform::Value::object({{"a", 1}}));
    ASSERT_EQ(tracker->ids(), std::vector<int>{1});
    EXPECT_EQ(tracker->events[0].payload["a"].toText(), "1");
}

} // namespace
} // namespace bramble::test

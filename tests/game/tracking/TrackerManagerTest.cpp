#include "tracking/TrackerManager.hpp"

#include "game/controllers/commands/startUp/StartUpFixture.hpp"

#include <gtest/gtest.h>

namespace bramble::test {
namespace {

using TrackerManagerTest = StartUpFixture;

TEST_F(TrackerManagerTest, IsOneFacadeThatRefusesIdsOfZeroOrLess)
{
    EXPECT_EQ(&TrackerManager::getInstance(), &TrackerManager::getInstance());
    for (int refused : {0, -1})
        EXPECT_FALSE(TrackerManager::getInstance().trackInsightsEID(refused));
    EXPECT_TRUE(tracker->events.empty());
    EXPECT_EQ(logger->count("w:TrackerManager"), 2u);

    EXPECT_TRUE(TrackerManager::getInstance().trackInsightsEID(1, platform::Value::object({{"a", 1}})));
    ASSERT_EQ(tracker->ids(), std::vector<int>{1});
    EXPECT_EQ(tracker->events[0].payload["a"].toText(), "1");
}

} // namespace
} // namespace bramble::test

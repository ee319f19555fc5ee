/*
 * Follows events through the phone tracker: from its queue to the collector, or into an SQL store
 * when the phone is offline or the collector refuses them, and from there out again at a later
 * start or after an accepted send. Each test has its own storage folder, in which several trackers
 * in turn share one store. The tests read that store directly, so they see what a restarted game
 * would find.
 */
#include "fw/tools/insights/InsightsMobileTracker.hpp"

#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "platform/device/Device.hpp"
#include "platform/storage/Folders.hpp"

#include "game/fw/tools/insights/InsightsFixture.hpp"
#include "support/ScopedVariables.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

namespace bramble::test {
namespace {

using platform::Value;

// A phone whose network the test switches.
class PhoneTracker : public InsightsMobileTracker {
public:
    bool online = true;

protected:
    bool connected() const override { return online; }
};

class InsightsMobileTrackerTest : public InsightsFixture {
protected:
    void SetUp() override
    {
        InsightsFixture::SetUp();
        _savedStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setStorageDir(_temp.path());
        platform::device::DeviceFacts facts = platform::device::Device::facts();
        // Of the device facts this is the one the test changes, and with it the tracker agrees to
        // initialise; the last test resets the device and is refused.
        facts.versionText = "AND 1,1,0,0";
        platform::device::Device::setFacts(facts);
        SystemProperties::reset();
        SystemProperties::initialize(&_stage);
    }
    void TearDown() override
    {
        SystemProperties::reset();
        platform::device::Device::reset();
        platform::storage::Folders::setStorageDir(_savedStorage);
        InsightsFixture::TearDown();
    }

    // A tracker as a fresh start of the game makes it, over the store in the storage folder.
    std::unique_ptr<PhoneTracker> start(bool online, const std::string& uid = "device-1")
    {
        auto tracker = std::make_unique<PhoneTracker>();
        tracker->online = online;
        tracker->initialize(179, uid);
        // An EXPECT, because ASSERT macros return without a value and cannot be used in a function
        // that returns one.
        EXPECT_TRUE(tracker->initialized()) << ::testing::PrintToString(logger->lines);
        return tracker;
    }
    // The rows of the store, as "eid:life".
    std::vector<std::string> rows()
    {
        SQLStorage storage;
        // The name carries the application id given in start(), so the two have to change
        // together.
        storage.openDB("insights179");
        std::vector<std::string> found;
        if (auto read = storage.request("SELECT eid, life FROM events ORDER BY eventId"))
            for (const Value& row : *read)
                found.push_back(row.get("eid").toText() + ":" + row.get("life").toText());
        return found;
    }
    // Leaves count rows behind: store(45, "A") gives eids 1000 to 1044. The 4.5 seconds outlast
    // the sending delay, so the offline tracker has moved its queue into the store before it is
    // destroyed.
    void store(int count, const std::string& uid, int firstEid = 1000)
    {
        auto tracker = start(false, uid);
        for (int i = 0; i < count; ++i)
            tracker->trackEvent(firstEid + i, Value(), i);
        runtime.advance(4.5);
    }

    platform::EventDispatcher _stage;
    testing_support::TempDir _temp;
    std::filesystem::path _savedStorage;
};

TEST_F(InsightsMobileTrackerTest, OfflineEventsWaitInTheStoreAndGoAtTheNextStart)
{
    {
        auto tracker = start(false);
        // The single quote would end an SQL text and the double quotes a JSON one, so the body
        // below shows that both survive the way through the store.
        tracker->trackEvent(1, Value::object({{"source", "it's \"quoted\""}}), 10);
        tracker->trackEvent(2, Value(), 11);
        runtime.advance(4.5);
        EXPECT_TRUE(tracker->queued().empty());
    }
    EXPECT_EQ(rows(), (std::vector<std::string>{"1:3", "2:3"}));
    settle();
    EXPECT_EQ(collector.count(), 0u);

    auto tracker = start(true);
    ASSERT_TRUE(received(1));
    EXPECT_EQ(collector.bodies()[0],
              R"({"uid":"device-1","did":"2","aid":179,"events":[{"eid":1,"ev":"it's \"quoted\"","ts":10},{"eid":2,"ts":11}]})");
    // The row goes after the batch has reached the collector, so its removal has to be waited for
    // separately.
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return rows().empty(); }));
    settle();
    EXPECT_EQ(collector.count(), 1u);
}

TEST_F(InsightsMobileTrackerTest, ARefusedLiveBatchIsStoredAndRetriedOnceWithoutDuplicates)
{
    Consts::INSIGHT_SENDING_DELAY = 0;
    collector.answer(500);
    auto tracker = start(true);
    tracker->trackEvent(1, Value(), 1);
    ASSERT_TRUE(received(1));
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return rows().size() == 1; }));
    // The failed live send costs no life: the row starts with the full 3.
    EXPECT_EQ(rows(), std::vector<std::string>{"1:3"});

    // The next accepted live send drains the store after it, each event once.
    collector.answer(200);
    tracker->trackEvent(2, Value(), 2);
    // Three requests in all: the refused event 1, the accepted event 2, then event 1 again from
    // the store.
    ASSERT_TRUE(received(3));
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return rows().empty(); }));
    settle();
    ASSERT_EQ(collector.count(), 3u);
    EXPECT_EQ(eids(batches()[1]), std::vector<int>{2});
    EXPECT_EQ(eids(batches()[2]), std::vector<int>{1});
}

TEST_F(InsightsMobileTrackerTest, StoredRowsGoInBatchesOfTwentyOfOneUser)
{
    store(45, "A");
    store(2, "B");
    auto tracker = start(true);
    ASSERT_TRUE(received(4));
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return rows().empty(); }));
    settle();
    const auto sent = batches();
    ASSERT_EQ(sent.size(), 4u);
    // 45 rows split into 20, 20 and 5. The two rows of B would fit beside the last five, but a
    // batch names a single uid, so they travel alone.
    const std::vector<std::pair<std::string, std::size_t>> expected = {{"A", 20}, {"A", 20}, {"A", 5}, {"B", 2}};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].get("uid").toText(), expected[i].first) << i;
        EXPECT_EQ(sent[i].get("events").size(), expected[i].second) << i;
    }
    EXPECT_EQ(eids(sent[0]).front(), 1000);
    EXPECT_EQ(eids(sent[2]).back(), 1044);
}

TEST_F(InsightsMobileTrackerTest, AStoredRowRefusedThreeTimesIsGone)
{
    store(1, "A");
    collector.answer(503);
    // A refusal takes one life, 3 to 2 to 1, and the row is deleted instead of reaching 0. Each
    // start makes one attempt.
    const std::vector<std::vector<std::string>> afterEachStart = {{"1000:2"}, {"1000:1"}, {}};
    for (std::size_t start = 0; start < afterEachStart.size(); ++start) {
        auto tracker = this->start(true);
        ASSERT_TRUE(received(start + 1));
        // Wait for the check to end before the tracker is destroyed, as the life changes after the
        // answer, not when the request arrives.
        ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return !tracker->storedEventsChecking(); }));
        EXPECT_EQ(rows(), afterEachStart[start]) << start;
    }
    auto last = start(true);
    settle();
    // The fourth start finds an empty store, so the count stays at the three refused requests.
    EXPECT_EQ(collector.count(), 3u);
}

TEST_F(InsightsMobileTrackerTest, TheStoreKeepsOnlyTheNewestRows)
{
    testing_support::ScopedVariables variables;
    variables.set("BRAMBLE_SETTING_INSIGHT_QUEUEMAX", "3");
    // Reset once the variable is set, so that the bound of 3 is in force before the first tracker
    // starts.
    ConfigInsight::reset();
    store(2, "A", 1);
    store(3, "A", 10);
    // Five rows for three places: 1 and 2, from the earlier tracker, make way for 10 to 12. The
    // bound covers the whole store, not one run.
    EXPECT_EQ(rows(), (std::vector<std::string>{"10:3", "11:3", "12:3"}));
    EXPECT_EQ(logger->count("w:Attention : Le stockage des événements Insights est plein (3)"), 1u)
        << ::testing::PrintToString(logger->lines);
}

TEST_F(InsightsMobileTrackerTest, IsRefusedOffAPhone)
{
    platform::device::Device::reset();
    SystemProperties::reset();
    InsightsMobileTracker tracker;
    tracker.initialize(179, "u");
    EXPECT_FALSE(tracker.initialized());
    EXPECT_EQ(logger->count("e:Error : Vous ne devez pas utiliser ce tracker sur plateforme non mobile."), 1u);
}

} // namespace
} // namespace bramble::test

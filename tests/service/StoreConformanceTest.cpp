#include "StoreConformance.hpp"

#include <atomic>
#include <thread>
#include <vector>

namespace service_tests {

using cloudsvc::InboxRow;
using cloudsvc::SaveRow;

TEST_P(StoreConformance, AccountsAreOnePerIdentityAndSurviveAReopen)
{
    auto first = store->accountFor("auid", "7");
    ASSERT_TRUE(first) << first.error();
    EXPECT_GE(first.value(), 1);
    EXPECT_EQ(store->accountFor("auid", "7").value(), first.value());
    const std::int64_t other = store->accountFor("facebook", "7").value();
    EXPECT_NE(other, first.value());
    EXPECT_NE(store->accountFor("auid", "8").value(), first.value());

    ASSERT_TRUE(store->setAccountField(first.value(), "locale", "fr"));
    ASSERT_TRUE(store->setAccountField(first.value(), "locale", "es"));
    EXPECT_EQ(store->accountField(first.value(), "locale").value(), std::optional<std::string>("es"));
    EXPECT_FALSE(store->accountField(other, "locale").value());

    store.reset();
    store = openStore();
    EXPECT_EQ(store->accountFor("auid", "7").value(), first.value());
    EXPECT_EQ(store->accountField(first.value(), "locale").value(), std::optional<std::string>("es"));
}

TEST_P(StoreConformance, ATimeStampIsTakenOnceAndOnlyWithinTheWindowBelowTheGreatest)
{
    EXPECT_FALSE(store->client("c1").value());
    struct Step {
        std::int64_t t;
        std::int64_t window;
        bool taken;
    };
    const Step steps[] = {
        {1000, 100, true}, {1000, 100, false}, // a replay
        {999, 100, true},  {999, 100, false},  // out of order, once
        {1001, 100, true}, {901, 100, false},  // at the window's edge
        {902, 100, true},  {5000, 100, true},  {4950, 100, true}, {1001, 100, false},
        {4951, 0, false},  {5001, 0, true},    {5001, 0, false},  {1700000000000, 0, true},
    };
    for (const Step& step : steps) {
        auto taken = store->takeTimestamp("c1", step.t, step.window);
        ASSERT_TRUE(taken) << taken.error();
        EXPECT_EQ(taken.value(), step.taken) << step.t;
    }
    EXPECT_EQ(store->client("c1").value()->lastT, 1700000000000);
    // Another client has a line of its own, and its first t is taken whatever the window.
    EXPECT_TRUE(store->takeTimestamp("c2", 5, 0).value());
    EXPECT_EQ(store->client("c2").value()->lastT, 5);
}

TEST_P(StoreConformance, TwoHandlesNeverBothTakeOneTimeStamp)
{
    auto second = openStore();
    ASSERT_TRUE(second);
    std::atomic<int> taken{0};
    for (std::int64_t t = 1; t <= 40; ++t) {
        taken = 0;
        std::thread a([&] { taken += store->takeTimestamp("shared", t, 1000).value() ? 1 : 0; });
        std::thread b([&] { taken += second->takeTimestamp("shared", t, 1000).value() ? 1 : 0; });
        a.join();
        b.join();
        ASSERT_EQ(taken.load(), 1) << t;
    }
}

TEST_P(StoreConformance, PendingCreditsAddUpAndAreTakenOnce)
{
    using cloudsvc::PendingCredits;
    auto none = store->takeCredits(1);
    ASSERT_TRUE(none) << none.error();
    EXPECT_TRUE(none.value().empty());

    ASSERT_TRUE(store->addCredits(1, {50, 0}));
    ASSERT_TRUE(store->addCredits(1, {25, 3}));
    ASSERT_TRUE(store->addCredits(2, {0, 9}));
    EXPECT_FALSE(store->addCredits(1, {-1, 0})) << "a negative amount is refused";
    EXPECT_FALSE(store->addCredits(1, {0, -5}));

    // Another process sees them, and the first take clears them for both.
    auto second = openStore();
    ASSERT_TRUE(second);
    auto taken = second->takeCredits(1);
    ASSERT_TRUE(taken) << taken.error();
    EXPECT_EQ(taken.value().soft, 75);
    EXPECT_EQ(taken.value().hard, 3);
    EXPECT_TRUE(store->takeCredits(1).value().empty());
    EXPECT_EQ(store->takeCredits(2).value().hard, 9) << "each account keeps its own";
}

TEST_P(StoreConformance, TwoHandlesNeverBothTakeTheSameCredits)
{
    auto second = openStore();
    ASSERT_TRUE(second);
    for (std::int64_t round = 1; round <= 20; ++round) {
        ASSERT_TRUE(store->addCredits(5, {round, 1}));
        cloudsvc::PendingCredits a, b;
        std::thread ta([&] { a = store->takeCredits(5).value(); });
        std::thread tb([&] { b = second->takeCredits(5).value(); });
        ta.join();
        tb.join();
        EXPECT_EQ(a.soft + b.soft, round) << round;
        EXPECT_EQ(a.hard + b.hard, 1) << round;
        EXPECT_TRUE(a.empty() || b.empty()) << round;
    }
}

TEST_P(StoreConformance, AnOrderIdIsTakenOnceByAnyAccountAndSurvivesAReopen)
{
    auto first = store->takeOrder("GPA.1", 1);
    ASSERT_TRUE(first) << first.error();
    EXPECT_TRUE(first.value());
    EXPECT_FALSE(store->takeOrder("GPA.1", 1).value()) << "a replay";
    EXPECT_FALSE(store->takeOrder("GPA.1", 2).value()) << "by another account";
    EXPECT_EQ(store->orderOwner("GPA.1").value(), std::optional<std::int64_t>(1)) << "the first taker keeps it";
    EXPECT_EQ(store->orderOwner("GPA.none").value(), std::nullopt);
    EXPECT_TRUE(store->takeOrder("GPA.2", 1).value());
    EXPECT_TRUE(store->takeOrder("gpa.1", 1).value()) << "ids are compared exactly";
    store.reset();
    store = openStore();
    EXPECT_FALSE(store->takeOrder("GPA.2", 3).value());
}

TEST_P(StoreConformance, TwoHandlesNeverBothTakeOneOrderId)
{
    auto second = openStore();
    ASSERT_TRUE(second);
    for (int round = 1; round <= 20; ++round) {
        const std::string id = "order-" + std::to_string(round);
        std::atomic<int> taken{0};
        std::thread a([&] { taken += store->takeOrder(id, 1).value() ? 1 : 0; });
        std::thread b([&] { taken += second->takeOrder(id, 2).value() ? 1 : 0; });
        a.join();
        b.join();
        ASSERT_EQ(taken.load(), 1) << id;
    }
}

TEST_P(StoreConformance, AClientKeepsItsSessionAndGrant)
{
    ASSERT_TRUE(store->takeTimestamp("c", 10, 1000).value());
    ASSERT_TRUE(store->bindSession("c", 4, 3600));
    ASSERT_TRUE(store->setGrant("c", "PUSH 12 3"));
    auto row = store->client("c").value();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->key, "c");
    EXPECT_EQ(row->lastT, 10);
    EXPECT_EQ(row->auid, 4);
    EXPECT_EQ(row->expire, 3600);
    EXPECT_EQ(row->grant, "PUSH 12 3");

    // A new session leaves the grant and the time stamp alone.
    ASSERT_TRUE(store->bindSession("c", 5, 7200));
    row = store->client("c").value();
    EXPECT_EQ(row->auid, 5);
    EXPECT_EQ(row->expire, 7200);
    EXPECT_EQ(row->grant, "PUSH 12 3");
    EXPECT_EQ(row->lastT, 10);
    EXPECT_FALSE(store->takeTimestamp("c", 10, 1000).value());
}

TEST_P(StoreConformance, ASaveIsWrittenOnlyOverTheVersionItsWriterSaw)
{
    EXPECT_FALSE(store->save(1).value());
    // Quotes, backslashes and letters beyond ASCII come back byte for byte.
    const SaveRow first{R"({"save":"QUJD\/+=","hash":"ab","name":"Agneau \u00e9t\u00e9 \"ok\"","x":1.50})",
                        77, 3, 100};
    ASSERT_TRUE(store->putSave(1, first, std::nullopt).value());
    EXPECT_FALSE(store->putSave(1, SaveRow{"{}", 1, 1, 1}, std::nullopt).value())
        << "a first write came first";

    auto stored = store->save(1).value();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->envelope, first.envelope);
    EXPECT_EQ(stored->ui, 77);
    EXPECT_EQ(stored->v, 3);
    EXPECT_EQ(stored->updated, 100);

    EXPECT_FALSE(store->putSave(1, SaveRow{"{\"late\":1}", 77, 9, 101}, 2).value());
    EXPECT_EQ(store->save(1).value()->v, 3);
    EXPECT_TRUE(store->putSave(1, SaveRow{"{\"next\":1}", 2147483647, 4, 102}, 3).value());
    stored = store->save(1).value();
    EXPECT_EQ(stored->envelope, "{\"next\":1}");
    EXPECT_EQ(stored->ui, 2147483647);
    EXPECT_EQ(stored->v, 4);
    EXPECT_FALSE(store->save(2).value()) << "saves are per account";
}

TEST_P(StoreConformance, AnInboxListsInOrderAndLosesTheEntryAtAPosition)
{
    for (const char* type : {"a", "b", "c"})
        ASSERT_TRUE(store->addInbox(5, "184", InboxRow{0, "9", type}));
    ASSERT_TRUE(store->addInbox(5, "180", InboxRow{0, "9", "ios"}));
    ASSERT_TRUE(store->addInbox(6, "184", InboxRow{0, "9", "other"}));

    auto list = store->inbox(5, "184").value();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_LT(list[0].id, list[1].id);
    EXPECT_LT(list[1].id, list[2].id);
    EXPECT_EQ(list[0].message, "a");
    EXPECT_EQ(list[0].from, "9");

    EXPECT_TRUE(store->deleteInbox(5, "184", 1).value());
    list = store->inbox(5, "184").value();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].message, "a");
    EXPECT_EQ(list[1].message, "c");
    EXPECT_FALSE(store->deleteInbox(5, "184", 2).value());
    EXPECT_FALSE(store->deleteInbox(5, "184", -1).value());
    EXPECT_FALSE(store->deleteInbox(7, "184", 0).value());
    EXPECT_EQ(store->inbox(5, "180").value().size(), 1u);
    EXPECT_EQ(store->inbox(6, "184").value().size(), 1u);
    EXPECT_TRUE(store->inbox(5, "179").value().empty());
}

TEST_P(StoreConformance, TheConfigurationIsReplacedWhole)
{
    EXPECT_FALSE(store->config().value());
    ASSERT_TRUE(store->putConfig(R"({"version":"1"})"));
    ASSERT_TRUE(store->putConfig(R"({"version":"2"})"));
    EXPECT_EQ(store->config().value(), std::optional<std::string>(R"({"version":"2"})"));
    ASSERT_TRUE(store->putConfig(""));
    EXPECT_EQ(store->config().value(), std::optional<std::string>(""));
}

TEST_P(StoreConformance, AnalyticsEventsAreCountedPerDayAndIdAcrossBatchesAndHandles)
{
    using cloudsvc::InsightBatch;
    using cloudsvc::InsightCount;
    EXPECT_TRUE(store->insightSummary().value().empty());
    constexpr std::int32_t kDay = 20816; // 2026-12-29
    const std::int32_t noon = kDay * 86400 + 43200;
    const InsightBatch live{
        "player-7",
        "3",
        184,
        1,
        {{1, std::nullopt, noon}, {9, R"("it's")", noon + 1}, {1, R"({"os":"","a":[1,2]})", noon - 86400}}};
    ASSERT_TRUE(store->addInsights(live));
    // The edges of a day, the epoch and before it, and a batch with nothing in it.
    ASSERT_TRUE(store->addInsights(InsightBatch{"d",
                                                "2",
                                                7,
                                                2,
                                                {{1, "null", kDay * 86400 + 86399},
                                                 {1, "0", (kDay + 1) * 86400},
                                                 {-4, std::nullopt, 0},
                                                 {2147483647, "1", -1}}}));
    ASSERT_TRUE(store->addInsights(InsightBatch{"d", "2", 7, 3, {}}));

    // Batches stored by two handles at once all count.
    auto second = openStore();
    ASSERT_TRUE(second);
    std::thread a([&] {
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(store->addInsights(
                InsightBatch{"a", "3", 184, 4, {{5, std::nullopt, noon}, {5, "1", noon}}}));
    });
    std::thread b([&] {
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(second->addInsights(InsightBatch{"b", "1", 184, 4, {{5, std::nullopt, noon}}}));
    });
    a.join();
    b.join();

    auto counts = second->insightSummary();
    ASSERT_TRUE(counts) << counts.error();
    EXPECT_EQ(counts.value(), (std::vector<InsightCount>{{-1, 2147483647, 1},
                                                         {0, -4, 1},
                                                         {kDay - 1, 1, 1},
                                                         {kDay, 1, 2},
                                                         {kDay, 5, 30},
                                                         {kDay, 9, 1},
                                                         {kDay + 1, 1, 1}}));
}

TEST_P(StoreConformance, AnAccountIsFoundByItsIdentityAndTellsItWithoutBeingMade)
{
    EXPECT_EQ(store->findAccount("facebook", "1001").value(), std::nullopt) << "finding makes nothing";
    const std::int64_t made = store->accountFor("facebook", "1001").value();
    EXPECT_EQ(store->accountFor("auid", "x").value(), made + 1) << "the find took no id";
    EXPECT_EQ(store->findAccount("facebook", "1001").value(), std::optional<std::int64_t>(made));
    EXPECT_EQ(store->findAccount("auid", "1001").value(), std::nullopt);
    EXPECT_EQ(store->accountIdentity(made).value(),
              (std::optional<std::pair<std::string, std::string>>{{"facebook", "1001"}}));
    EXPECT_EQ(store->accountIdentity(made + 40).value(), std::nullopt);
}

TEST_P(StoreConformance, ASocialTokenKeepsItsGrantUntilRevokedAcrossHandles)
{
    using cloudsvc::SocialTokenRow;
    const SocialTokenRow row{"key-a", "1001", 1700003600};
    ASSERT_TRUE(store->addSocialToken(row, {"public_profile", "user_friends"}));
    // A key already there keeps its person, end and grant.
    ASSERT_TRUE(store->addSocialToken(SocialTokenRow{"key-a", "1002", 5}, {"email"}));
    auto second = openStore();
    ASSERT_TRUE(second);
    auto read = second->socialToken("key-a");
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value(), std::optional<SocialTokenRow>(row));
    EXPECT_EQ(second->socialGrants("key-a").value(), (std::vector<std::string>{"public_profile", "user_friends"}));

    // Granting adds what is missing, in the order asked; a key without a token row has a grant too.
    ASSERT_TRUE(second->grantSocial("key-a", {"publish_actions", "user_friends", "email"}));
    EXPECT_EQ(store->socialGrants("key-a").value(),
              (std::vector<std::string>{"public_profile", "user_friends", "publish_actions", "email"}));
    ASSERT_TRUE(store->grantSocial("test-key", {"publish_actions"}));
    EXPECT_EQ(store->socialGrants("test-key").value(), std::vector<std::string>{"publish_actions"});
    EXPECT_EQ(store->socialToken("test-key").value(), std::nullopt);

    ASSERT_TRUE(store->revokeSocialToken("key-a"));
    ASSERT_TRUE(store->revokeSocialToken("key-none"));
    EXPECT_EQ(second->socialToken("key-a").value(), std::nullopt);
    EXPECT_TRUE(second->socialGrants("key-a").value().empty());
    EXPECT_EQ(second->socialGrants("test-key").value().size(), 1u) << "another key's grant stays";
    store.reset();
    store = openStore();
    EXPECT_EQ(store->socialGrants("test-key").value().size(), 1u);
}

TEST_P(StoreConformance, TwoHandlesGrantingAtOnceKeepEveryPermission)
{
    auto second = openStore();
    ASSERT_TRUE(second);
    ASSERT_TRUE(store->addSocialToken({"k", "1001", 10}, {"public_profile"}));
    std::thread a([&] {
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(store->grantSocial("k", {"a_" + std::string(1, static_cast<char>('a' + i))}));
    });
    std::thread b([&] {
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(second->grantSocial("k", {"b_" + std::string(1, static_cast<char>('a' + i)), "public_profile"}));
    });
    a.join();
    b.join();
    EXPECT_EQ(store->socialGrants("k").value().size(), 21u);
}

TEST_P(StoreConformance, SocialRecordsAreListedPerKindInTheirOrder)
{
    EXPECT_TRUE(store->socialRecords("requests").value().empty());
    auto first = store->addSocialRecord("requests", R"({"to":["1002"]})");
    ASSERT_TRUE(first) << first.error();
    auto second = openStore();
    ASSERT_TRUE(second);
    const std::int64_t story = second->addSocialRecord("stories", R"({"action":"win"})").value();
    const std::int64_t next = second->addSocialRecord("requests", R"({"to":[]})").value();
    EXPECT_LT(first.value(), next);
    EXPECT_NE(story, next);
    auto requests = store->socialRecords("requests").value();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].id, first.value());
    EXPECT_EQ(requests[0].json, R"({"to":["1002"]})");
    EXPECT_EQ(requests[1].json, R"({"to":[]})");
    EXPECT_EQ(store->socialRecords("stories").value().size(), 1u);
    EXPECT_TRUE(store->socialRecords("likes").value().empty());
}

} // namespace service_tests

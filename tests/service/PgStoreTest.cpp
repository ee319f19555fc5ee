#include "PgStore.hpp"
#include "StoreConformance.hpp"

#include "support/PgCluster.hpp"

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using cloudsvc::InboxRow;
using cloudsvc::SaveRow;
using cloudsvc::Store;
using testing_support::PgCluster;

// What is PostgreSQL's own in the engine: many connections racing on one database, a server that
// goes away, and a URL whose password must never be echoed.
class PgStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string why = cluster().start(); !why.empty())
            GTEST_SKIP() << "no throwaway PostgreSQL server here: " << why;
        std::string database;
        const std::string made = cluster().freshDatabase(&database);
        ASSERT_EQ(made, "");
        _url = cluster().url(database, kPassword);
        _store = connect();
        ASSERT_TRUE(_store);
    }

    static PgCluster& cluster() { return PgCluster::shared(); }

    std::unique_ptr<Store> connect() const
    {
        auto made = cloudsvc::makePgStore(_url);
        EXPECT_TRUE(made) << made.error();
        if (!made)
            return nullptr;
        std::unique_ptr<Store> store = std::move(made).value();
        const auto opened = store->open();
        EXPECT_TRUE(opened) << opened.error();
        return opened ? std::move(store) : nullptr;
    }

    // Runs `body(i, store)` on `threads` threads at once, each with its own connection.
    void race(int threads, const std::function<void(int, Store&)>& body) const
    {
        std::vector<std::unique_ptr<Store>> stores;
        for (int i = 0; i < threads; ++i) {
            stores.push_back(connect());
            ASSERT_TRUE(stores.back());
        }
        std::vector<std::thread> running;
        for (int i = 0; i < threads; ++i)
            running.emplace_back([&, i] { body(i, *stores[static_cast<std::size_t>(i)]); });
        for (std::thread& thread : running)
            thread.join();
    }

    static constexpr const char* kPassword = "pw-s3cret";
    static constexpr std::int64_t kWindowMs = 60'000;
    std::string _url;
    std::unique_ptr<Store> _store;
};

TEST_F(PgStoreTest, keepsEachKindOfRowAcrossConnections)
{
    const auto first = _store->accountFor("facebook", "1001");
    ASSERT_TRUE(first) << first.error();
    EXPECT_EQ(first.value(), 1);
    EXPECT_EQ(_store->accountFor("device", "1001").value(), 2);
    ASSERT_TRUE(_store->setAccountField(1, "locale", "fr_FR"));
    ASSERT_TRUE(_store->setAccountField(1, "locale", "es_ES"));
    ASSERT_TRUE(_store->bindSession("client-a", 1, 1'900'000'000));
    ASSERT_TRUE(_store->setGrant("client-a", "PULL"));
    ASSERT_TRUE(_store->addInbox(1, "app", {0, "2", R"({"from":"2","type":"gift"})"}));
    ASSERT_TRUE(_store->putConfig(R"({"version":"3"})"));

    // What one process wrote, another reads.
    auto other = connect();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->accountFor("facebook", "1001").value(), 1);
    EXPECT_EQ(other->accountField(1, "locale").value(), std::optional<std::string>("es_ES"));
    EXPECT_EQ(other->accountField(1, "crm").value(), std::nullopt);
    const auto client = other->client("client-a");
    ASSERT_TRUE(client && client.value());
    EXPECT_EQ(client.value()->auid, 1);
    EXPECT_EQ(client.value()->expire, 1'900'000'000);
    EXPECT_EQ(client.value()->grant, "PULL");
    EXPECT_EQ(other->client("client-b").value(), std::nullopt);
    const auto inbox = other->inbox(1, "app");
    ASSERT_TRUE(inbox);
    ASSERT_EQ(inbox.value().size(), 1u);
    EXPECT_EQ(inbox.value()[0].from, "2");
    EXPECT_EQ(other->config().value(), std::optional<std::string>(R"({"version":"3"})"));
}

TEST_F(PgStoreTest, storesTheEnvelopeByteForByte)
{
    // Bytes that are no UTF-8 text, and a zero byte, come back as they went.
    const std::string envelope = std::string("{\"data\":\"\xFF\xFE", 12) + std::string(1, '\0') + "\"}";
    ASSERT_TRUE(_store->putSave(7, {envelope, 3, 1, 1'700'000'000}, std::nullopt).value());
    const auto saved = _store->save(7);
    ASSERT_TRUE(saved && saved.value());
    EXPECT_EQ(saved.value()->envelope, envelope);
    EXPECT_EQ(saved.value()->ui, 3);
    EXPECT_EQ(saved.value()->v, 1);
    EXPECT_EQ(saved.value()->updated, 1'700'000'000);
    EXPECT_EQ(_store->save(8).value(), std::nullopt);
}

TEST_F(PgStoreTest, storesAnalyticsEventsInTheirOrderWithTheirValuesUnchanged)
{
    // The events travel to the server as one JSON list: quotes, escapes and letters beyond ASCII
    // in the values, and the ids, must come out of it as they went in.
    const std::vector<std::string> values = {R"("it's")", R"({"a":"\"\\/","b":"\u0000"})",
                                             "\"\u00e9t\u00e9\"", "null"};
    cloudsvc::InsightBatch batch{"o'neil \"7\" \xC3\xA9", "1", -3, 5, {}};
    for (std::size_t i = 0; i < values.size(); ++i)
        batch.events.push_back({static_cast<std::int32_t>(10 - i), values[i], static_cast<std::int32_t>(i)});
    batch.events.push_back({99, std::nullopt, 4});
    ASSERT_TRUE(_store->addInsights(batch));

    PGconn* db = PQconnectdb(_url.c_str());
    ASSERT_EQ(PQstatus(db), CONNECTION_OK) << PQerrorMessage(db);
    PGresult* rows =
        PQexec(db, "SELECT uid, did, aid, eid, ev, ts, received FROM insight_events ORDER BY id");
    ASSERT_EQ(PQresultStatus(rows), PGRES_TUPLES_OK) << PQerrorMessage(db);
    ASSERT_EQ(PQntuples(rows), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(std::string(PQgetvalue(rows, i, 0)), batch.uid);
        EXPECT_EQ(std::string(PQgetvalue(rows, i, 1)), "1");
        EXPECT_EQ(std::string(PQgetvalue(rows, i, 2)), "-3");
        EXPECT_EQ(std::string(PQgetvalue(rows, i, 3)), std::to_string(batch.events[i].eid));
        EXPECT_EQ(PQgetisnull(rows, i, 4) == 1, i == 4) << i;
        if (i < 4) {
            EXPECT_EQ(std::string(PQgetvalue(rows, i, 4)), values[i]);
        }
        EXPECT_EQ(std::string(PQgetvalue(rows, i, 5)), std::to_string(i));
        EXPECT_EQ(std::string(PQgetvalue(rows, i, 6)), "5");
    }
    PQclear(rows);
    PQfinish(db);
}

TEST_F(PgStoreTest, removesInboxEntriesByTheirPositionInIdOrder)
{
    for (const char* type : {"a", "b", "c"})
        ASSERT_TRUE(_store->addInbox(1, "app", {0, "2", type}));
    ASSERT_TRUE(_store->addInbox(1, "other", {0, "2", "x"}));
    EXPECT_TRUE(_store->deleteInbox(1, "app", 1).value());
    EXPECT_FALSE(_store->deleteInbox(1, "app", 2).value());
    EXPECT_FALSE(_store->deleteInbox(1, "app", -1).value());
    const auto left = _store->inbox(1, "app");
    ASSERT_TRUE(left);
    ASSERT_EQ(left.value().size(), 2u);
    EXPECT_EQ(left.value()[0].message, "a");
    EXPECT_EQ(left.value()[1].message, "c");
    EXPECT_LT(left.value()[0].id, left.value()[1].id);
    EXPECT_EQ(_store->inbox(1, "other").value().size(), 1u);
}

TEST_F(PgStoreTest, manyProcessesOpeningOneNewDatabaseAtOnceAllSucceed)
{
    std::string database;
    ASSERT_EQ(cluster().freshDatabase(&database), "");
    const std::string url = cluster().url(database);
    std::atomic<int> opened = 0;
    std::vector<std::thread> starting;
    for (int i = 0; i < 8; ++i) {
        starting.emplace_back([&] {
            auto store = cloudsvc::makePgStore(url);
            if (store && store.value()->open())
                ++opened;
        });
    }
    for (std::thread& thread : starting)
        thread.join();
    EXPECT_EQ(opened, 8);
}

TEST_F(PgStoreTest, twoConnectionsNeverBothTakeOneTimestamp)
{
    constexpr int kRounds = 200;
    std::barrier together(2);
    std::vector<std::atomic<int>> takers(kRounds + 1);
    std::atomic<int> failures = 0;
    race(2, [&](int, Store& store) {
        for (int t = 1; t <= kRounds; ++t) {
            together.arrive_and_wait();
            const auto taken = store.takeTimestamp("shared-client", t, kWindowMs);
            if (!taken)
                ++failures;
            else if (taken.value())
                ++takers[static_cast<std::size_t>(t)];
        }
    });
    EXPECT_EQ(failures, 0);
    for (int t = 1; t <= kRounds; ++t)
        EXPECT_EQ(takers[static_cast<std::size_t>(t)], 1) << "t " << t;
    EXPECT_FALSE(_store->takeTimestamp("shared-client", kRounds, kWindowMs).value());
    EXPECT_EQ(_store->client("shared-client").value()->lastT, kRounds);
}

TEST_F(PgStoreTest, twoSavesOnOneVersionLeaveOneWinner)
{
    constexpr int kRounds = 100;
    std::barrier together(2);
    std::vector<std::atomic<int>> winners(kRounds);
    std::vector<std::string> winning(kRounds);
    race(2, [&](int who, Store& store) {
        for (int round = 0; round < kRounds; ++round) {
            together.arrive_and_wait();
            const std::string envelope = "round " + std::to_string(round) + " by " + std::to_string(who);
            // Round 0 races on the first save, the others on the version the last round wrote.
            const std::optional<std::int32_t> expected = round == 0 ? std::nullopt : std::optional(round);
            const auto written = store.putSave(9, {envelope, who, round + 1, 0}, expected);
            if (written && written.value()) {
                ++winners[static_cast<std::size_t>(round)];
                winning[static_cast<std::size_t>(round)] = envelope;
            }
            together.arrive_and_wait();
        }
    });
    for (int round = 0; round < kRounds; ++round)
        ASSERT_EQ(winners[static_cast<std::size_t>(round)], 1) << "round " << round;
    const auto saved = _store->save(9);
    ASSERT_TRUE(saved && saved.value());
    EXPECT_EQ(saved.value()->v, kRounds);
    EXPECT_EQ(saved.value()->envelope, winning.back());
}

TEST_F(PgStoreTest, twoConnectionsAskingForOneNewAccountGetTheSameOne)
{
    constexpr int kIdentities = 100;
    std::barrier together(2);
    std::vector<std::int64_t> seen[2];
    race(2, [&](int who, Store& store) {
        for (int i = 0; i < kIdentities; ++i) {
            together.arrive_and_wait();
            const auto auid = store.accountFor("facebook", "friend-" + std::to_string(i));
            seen[who].push_back(auid ? auid.value() : -1);
        }
    });
    EXPECT_EQ(seen[0], seen[1]);
    const std::set<std::int64_t> distinct(seen[0].begin(), seen[0].end());
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kIdentities));
    EXPECT_EQ(distinct.count(-1), 0u);
}

TEST_F(PgStoreTest, oneStoreServesManyThreadsAtOnce)
{
    // As the service uses it: one store, its server's threads all calling in.
    constexpr int kThreads = 12;
    constexpr int kRounds = 40;
    std::atomic<int> failures = 0;
    std::vector<std::thread> threads;
    for (int who = 0; who < kThreads; ++who) {
        threads.emplace_back([&, who] {
            const std::string key = "client-" + std::to_string(who);
            for (int round = 0; round < kRounds; ++round) {
                const auto taken = _store->takeTimestamp(key, round + 1, kWindowMs);
                const auto written = _store->putSave(100 + who, {"{}", who, round + 1, 0},
                                                     round == 0 ? std::nullopt : std::optional(round));
                if (!taken || !taken.value() || !written || !written.value())
                    ++failures;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
    for (int who = 0; who < kThreads; ++who)
        EXPECT_EQ(_store->save(100 + who).value()->v, kRounds);
}

TEST_F(PgStoreTest, aServerThatWentAwayIsReconnectedOrReportedWithoutThePassword)
{
    ASSERT_TRUE(_store->addInbox(1, "app", {0, "2", "before"}));

    // A restart drops every connection: the next operation opens a new one and goes through once.
    ASSERT_EQ(cluster().stop(), "");
    ASSERT_EQ(cluster().start(), "");
    EXPECT_TRUE(_store->addInbox(1, "app", {0, "2", "after"}));
    EXPECT_EQ(_store->inbox(1, "app").value().size(), 2u);

    ASSERT_EQ(cluster().stop(), "");
    const auto down = _store->inbox(1, "app");
    const auto downSave = _store->putSave(1, {"{}", 1, 1, 0}, std::nullopt);
    ASSERT_EQ(cluster().start(), "");
    ASSERT_FALSE(down);
    ASSERT_FALSE(downSave);
    for (const std::string& message : {down.error(), downSave.error()}) {
        EXPECT_NE(message.find("postgresql://bramble:***@127.0.0.1"), std::string::npos) << message;
        EXPECT_EQ(message.find(kPassword), std::string::npos) << message;
    }
    // Back up: the store carries on.
    EXPECT_EQ(_store->inbox(1, "app").value().size(), 2u);
}

TEST_F(PgStoreTest, aUrlThatCannotBeUsedFailsWithoutThePassword)
{
    const std::vector<std::string> urls = {
        "postgresql://bramble:" + std::string(kPassword) + "%zz@127.0.0.1/none",
        "postgresql://bramble:" + std::string(kPassword) + "@127.0.0.1:" + std::to_string(cluster().port()) +
            "/no_such_database",
    };
    for (const std::string& url : urls) {
        std::string message;
        if (auto made = cloudsvc::makePgStore(url); !made)
            message = made.error();
        else if (auto opened = made.value()->open(); !opened)
            message = opened.error();
        EXPECT_NE(message, "") << url;
        EXPECT_EQ(message.find(kPassword), std::string::npos) << message;
    }
}

} // namespace

// The store conformance suite on PostgreSQL.

namespace {

void skipBecause(const std::string& why)
{
    GTEST_SKIP() << "no throwaway PostgreSQL server here: " << why;
}

// A database of its own for each test's scratch folder; called again with the same folder, the
// factory reaches the same data, as a second service process would.
std::unique_ptr<Store> makeConformingPgStore(const std::filesystem::path& scratch)
{
    static std::map<std::filesystem::path, std::string> databases;
    PgCluster& cluster = PgCluster::shared();
    if (const std::string why = cluster.start(); !why.empty()) {
        skipBecause(why);
        return nullptr;
    }
    auto known = databases.find(scratch);
    if (known == databases.end()) {
        std::string name;
        if (const std::string why = cluster.freshDatabase(&name); !why.empty()) {
            ADD_FAILURE() << why;
            return nullptr;
        }
        known = databases.emplace(scratch, name).first;
    }
    auto made = cloudsvc::makePgStore(cluster.url(known->second));
    return made ? std::move(made).value() : nullptr;
}

} // namespace

namespace service_tests {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, StoreConformance,
                         testing::Values(service_tests::StoreFactory{"PostgreSQL", makeConformingPgStore}),
                         service_tests::storeName);
} // namespace service_tests

#include "InsightsCollector.hpp"

#include "SqliteStore.hpp"

#include "platform/core/Json.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace service_tests {

using cloudsvc::InsightCount;
using cloudsvc::InsightsCollector;

namespace {

// 2026-12-29T12:00:00Z
constexpr std::int64_t kNoon = 1798545600;
constexpr std::int64_t kDay = 1798545600 / 86400;

class InsightsCollectorTest : public ::testing::Test {
protected:
    InsightsCollectorTest()
    {
        store = std::move(cloudsvc::SqliteStore::make(file()).value());
        EXPECT_TRUE(store->open());
        collector = std::make_unique<InsightsCollector>(
            *store, [] { return kNoon; }, [this](const std::string& line) { lines.push_back(line); });
    }

    std::filesystem::path file() const { return dir.path() / "cloud.sqlite"; }

    std::vector<InsightCount> summary()
    {
        auto counts = store->insightSummary();
        EXPECT_TRUE(counts) << counts.error();
        return counts ? counts.value() : std::vector<InsightCount>{};
    }

    testing_support::TempDir dir;
    std::unique_ptr<cloudsvc::Store> store;
    std::unique_ptr<InsightsCollector> collector;
    std::vector<std::string> lines;
};

// A batch as the web kind sends it, with `events` as the list's JSON text.
std::string batch(const std::string& events, const std::string& uid = "\"player-7\"")
{
    return R"({"uid":)" + uid + R"(,"did":"3","aid":184,"events":)" + events + "}";
}

} // namespace

TEST_F(InsightsCollectorTest, EveryMalformedOrOversizedBatchIsRefusedWithNothingStored)
{
    std::string manyEvents = "[";
    for (std::size_t i = 0; i <= InsightsCollector::kMaxEvents; ++i)
        manyEvents += std::string(i ? "," : "") + R"({"eid":1,"ts":1})";
    manyEvents += "]";
    struct Case {
        const char* name;
        std::string body;
        int status;
        std::string reason;
    };
    const Case cases[] = {
        {"not JSON", "{\"uid\":", 400, "not JSON"},
        {"empty body", "", 400, "not JSON"},
        {"a list", "[]", 400, "not a JSON object"},
        {"no uid", R"({"did":"3","aid":1,"events":[]})", 400, "\"uid\" is not a text of at most 256 bytes"},
        {"uid a number", batch("[]", "7"), 400, "\"uid\" is not a text of at most 256 bytes"},
        {"uid too long", batch("[]", "\"" + std::string(257, 'u') + "\""), 400,
         "\"uid\" is not a text of at most 256 bytes"},
        {"uid with NUL", batch("[]", R"("a\u0000b")"), 400, "\"uid\" is not a text of at most 256 bytes"},
        {"did 4", R"({"uid":"u","did":"4","aid":1,"events":[]})", 400,
         "\"did\" is not \"1\", \"2\" or \"3\""},
        {"did a number", R"({"uid":"u","did":3,"aid":1,"events":[]})", 400,
         "\"did\" is not \"1\", \"2\" or \"3\""},
        {"aid a text", R"({"uid":"u","did":"3","aid":"184","events":[]})", 400,
         "\"aid\" is not a 32-bit whole number"},
        {"aid a fraction", R"({"uid":"u","did":"3","aid":1.5,"events":[]})", 400,
         "\"aid\" is not a 32-bit whole number"},
        {"aid over 32 bits", R"({"uid":"u","did":"3","aid":4294967296,"events":[]})", 400,
         "\"aid\" is not a 32-bit whole number"},
        {"no events", R"({"uid":"u","did":"3","aid":1})", 400, "\"events\" is not a list"},
        {"events an object", batch(R"({"eid":1,"ts":1})"), 400, "\"events\" is not a list"},
        {"an event not an object", batch(R"([{"eid":1,"ts":1},5])"), 400,
         "event 1 is not an object with a 32-bit \"eid\" and \"ts\""},
        {"an event without ts", batch(R"([{"eid":1,"ts":1},{"eid":2}])"), 400,
         "event 1 is not an object with a 32-bit \"eid\" and \"ts\""},
        {"eid a text", batch(R"([{"eid":"1","ts":1}])"), 400,
         "event 0 is not an object with a 32-bit \"eid\" and \"ts\""},
        {"ts in milliseconds", batch(R"([{"eid":1,"ts":1798545600000}])"), 400,
         "event 0 is not an object with a 32-bit \"eid\" and \"ts\""},
        {"too many events", batch(manyEvents), 413, "more than 5000 events"},
        {"over 1 MB", batch(R"([{"eid":1,"ts":1,"ev":")" + std::string(1u << 20, 'x') + R"("}])"), 413,
         "larger than 1 MB"},
    };
    for (const Case& c : cases) {
        lines.clear();
        const cloudsvc::CollectAnswer answer = collector->collect(c.body);
        EXPECT_EQ(answer.status, c.status) << c.name;
        EXPECT_EQ(platform::parseJson(answer.body).value()["error"].asString(), c.reason) << c.name;
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_NE(lines[0].find(" refused: " + c.reason + " "), std::string::npos) << lines[0];
    }
    EXPECT_TRUE(summary().empty());
}

TEST_F(InsightsCollectorTest, ABatchIsStoredWholeAndLoggedWithoutItsIdsOrValues)
{
    // Both kinds' bodies: a live one with and without values, and a resent one with other keys'
    // order and a value of every JSON type.
    const std::string live =
        batch(R"([{"eid":1,"ts":1798545600},{"eid":9,"ev":"utm_source=SECRET-SOURCE","ts":1798545601},)"
              R"({"eid":1,"ev":{"os":"linux","version":"1.0"},"ts":1798459200}])");
    const cloudsvc::CollectAnswer first = collector->collect(live);
    EXPECT_EQ(first.status, 200) << first.body;
    EXPECT_EQ(first.body, R"({"stored":3})");
    const cloudsvc::CollectAnswer resent = collector->collect(
        R"({"events":[{"ts":0,"eid":1,"ev":null},{"eid":9,"ev":[1,"it's",true],"ts":1798545700}],)"
        R"("aid":184,"did":"2","uid":"device-SECRET-ID","extra":1})");
    EXPECT_EQ(resent.status, 200) << resent.body;
    // An empty list is a batch with nothing in it: taken, so no tracker keeps sending it.
    EXPECT_EQ(collector->collect(batch("[]")).status, 200);

    EXPECT_EQ(summary(),
              (std::vector<InsightCount>{{0, 1, 1}, {kDay - 1, 1, 1}, {kDay, 1, 1}, {kDay, 9, 2}}));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 35), "2026-12-29T12:00:00Z insights 3 ok ");
    EXPECT_NE(lines[1].find(" insights 2 ok "), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(" insights 0 ok "), std::string::npos) << lines[2];
    for (const std::string& line : lines)
        for (const char* secret : {"SECRET", "player-7", "linux"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;

    // What was stored, as the trackers sent it: the values as JSON text, none where none came.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT uid, did, aid, eid, ev, ts FROM insight_events ORDER BY id", -1,
                                 &q, nullptr),
              SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(q) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < 6; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q, c));
            row += (c ? "|" : "") + std::string(text ? text : "(none)");
        }
        rows.push_back(row);
    }
    sqlite3_finalize(q);
    sqlite3_close(db);
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "player-7|3|184|1|(none)|1798545600",
                        "player-7|3|184|9|\"utm_source=SECRET-SOURCE\"|1798545601",
                        R"(player-7|3|184|1|{"os":"linux","version":"1.0"}|1798459200)",
                        "device-SECRET-ID|2|184|1|null|0",
                        R"(device-SECRET-ID|2|184|9|[1,"it's",true]|1798545700)",
                    }));
}

TEST_F(InsightsCollectorTest, AStoreThatFailsAnswers503SoTheTrackerKeepsTheBatch)
{
    // The table gone under the service: every insert fails.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE insight_events", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    const cloudsvc::CollectAnswer answer = collector->collect(batch(R"([{"eid":1,"ts":5}])"));
    EXPECT_EQ(answer.status, 503);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" insights 1 error: store "), std::string::npos) << lines[0];
}

TEST(InsightsSummaryText, CountsPerDayAndIdThenTheTotal)
{
    EXPECT_EQ(cloudsvc::insightsSummaryText({}), "no analytics events stored\n");
    EXPECT_EQ(cloudsvc::insightsSummaryText({{-1, 3, 1}, {kDay, 1, 2}, {kDay, 1001, 12}}),
              "day (UTC)   event id     events\n"
              "1969-12-31         3          1\n"
              "2026-12-29         1          2\n"
              "2026-12-29      1001         12\n"
              "total 15 events\n");
}

} // namespace service_tests

/*
 * Checks the web tracker from payload to request: the wire form of events, the arguments and
 * addresses it accepts, the bound of its queue and the moment a batch leaves. Tests of form and
 * bounds use trackers that cannot send and look into their queue; the others read the collector.
 * Unlike the phone tracker, this one keeps nothing after a refused send. The last test goes
 * through the static holder, which passes calls on to a tracker it creates.
 */
#include "fw/tools/insights/InsightsWebTracker.hpp"

#include "fw/tools/insights/InsightsConnectionDatasBuilder.hpp"
#include "fw/tools/insights/InsightsCreateNewUserDatasBuilder.hpp"
#include "fw/tools/insights/InsightsEarnDatasBuilder.hpp"
#include "fw/tools/insights/InsightsGameplayDatasBuilder.hpp"
#include "fw/tools/insights/InsightsInstallDatasBuilder.hpp"
#include "fw/tools/insights/InsightsPaymentDatasBuilder.hpp"
#include "fw/tools/insights/InsightsSocialConnectionDatasBuilder.hpp"
#include "fw/tools/insights/InsightsSourceDatasBuilder.hpp"
#include "fw/tools/insights/InsightsSpendDatasBuilder.hpp"
#include "fw/tools/insights/InsightsTokenDatasBuilder.hpp"
#include "fw/tools/insights/InsightsTracker.hpp"
#include "fw/tools/system/SystemProperties.hpp"

#include "game/fw/tools/insights/InsightsFixture.hpp"
#include "support/ScopedVariables.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace bramble::test {
namespace {

using platform::Value;

using InsightsWebTrackerTest = InsightsFixture;

// Events tracked by a tracker that never initialised stay in its queue, so their form shows there.
TEST_F(InsightsWebTrackerTest, EachPayloadTakesItsWireForm)
{
    const std::string source = "utm_source=mail&utm_medium=news&utm_campaign=spring";
    struct Case {
        Value data;
        std::string wire;
    };
    // An empty payload leaves "ev" out, and an object with a single member shrinks to that
    // member's value whatever its key, so {"value": 0} becomes "ev":0 and the zero is not taken
    // for absence. Two or more members stay an object. The text "autofill" asks the tracker for a
    // value; under a key it has none for, it turns into an empty text.
    const std::vector<Case> cases = {
        {Value(), R"({"eid":7,"ts":5})"},
        {Value::object(), R"({"eid":7,"ts":5})"},
        {Value::object({{"value", 0}}), R"({"eid":7,"ev":0,"ts":5})"},
        {InsightsSourceDatasBuilder::build(source), R"({"eid":7,"ev":")" + source + R"(","ts":5})"},
        {InsightsCreateNewUserDatasBuilder::build("s"), R"({"eid":7,"ev":"s","ts":5})"},
        {InsightsInstallDatasBuilder::build("i"), R"({"eid":7,"ev":"i","ts":5})"},
        {InsightsSocialConnectionDatasBuilder::build("42"), R"({"eid":7,"ev":"42","ts":5})"},
        {InsightsTokenDatasBuilder::build("tk"), R"({"eid":7,"ev":"tk","ts":5})"},
        {InsightsEarnDatasBuilder::build(150), R"({"eid":7,"ev":150,"ts":5})"},
        {InsightsSpendDatasBuilder::build(2.5), R"({"eid":7,"ev":2.5,"ts":5})"},
        {InsightsGameplayDatasBuilder::build(31), R"({"eid":7,"ev":31,"ts":5})"},
        {InsightsPaymentDatasBuilder::build(4.99, 4.5, "USD"),
         R"({"eid":7,"ev":{"amount":4.99,"amount_euro":4.5,"currency":"USD"},"ts":5})"},
        {Value::object({{"note", "autofill"}, {"other", "it's"}}), R"({"eid":7,"ev":{"note":"","other":"it's"},"ts":5})"},
    };
    for (const Case& c : cases) {
        // A new tracker for each case, so that its event is the only one in the queue.
        InsightsWebTracker tracker;
        tracker.trackEvent(7, c.data, 5);
        ASSERT_EQ(tracker.queued().size(), 1u);
        EXPECT_EQ(platform::toJson(tracker.queued()[0]), c.wire) << c.wire;
    }
}

TEST_F(InsightsWebTrackerTest, TheConnectionPayloadIsFilledFromTheDeviceAndTheTimeStampDefaultsToNow)
{
    InsightsWebTracker tracker;
    tracker.trackEvent(10000, InsightsConnectionDatasBuilder::build("1.1.0", "src"));
    // An explicit 0 is a time stamp like any other; leaving the argument out is what asks for the
    // current time.
    tracker.trackEvent(10000, Value(), 0);
    const Value& ev = tracker.queued()[0].get("ev");
    // The comparison covers the order of the keys as well as their names.
    EXPECT_EQ(ev.keys(), (std::vector<std::string>{"source", "os", "firmware", "model", "screen_size",
                                                   "connection_type", "browser", "version"}));
    EXPECT_EQ(ev.get("os").toText(), SystemProperties::operatingSystem());
    EXPECT_EQ(ev.get("screen_size").toText(), SystemProperties::screenSize());
    EXPECT_EQ(ev.get("connection_type").toText(), SystemProperties::connectionType());
    EXPECT_EQ(ev.get("version").toText(), "1.1.0");
    // Time stamps count seconds while the clock gives milliseconds. The manual clock stands still
    // during the test, so the values match exactly.
    EXPECT_EQ(tracker.queued()[0].get("ts").toInt(), static_cast<std::int32_t>(clock.wallMs() / 1000));
    EXPECT_EQ(tracker.queued()[1].get("ts").toInt(), 0);
}

TEST_F(InsightsWebTrackerTest, InitialiseChecksItsArgumentsInOrder)
{
    struct Case {
        int appId;
        std::string uid;
        std::string url;
        std::string logged;
    };
    // Each row has one thing wrong. A bad id or user is logged as an error, a refused address as a
    // warning, and in each case the tracker stays uninitialised.
    const std::vector<Case> cases = {
        {-1, "u", collector.url(), "e:Error : Le paramètre appId de la méthode initialize est incorrect."},
        {kAid, "", collector.url(), "e:Error : Le paramètre userID de la méthode initialize est incorrect."},
        {kAid, "u", "http://insight.example/api", "w:Attention : l'adresse du service Insights est refusée"},
    };
    for (const Case& c : cases) {
        // Forget the previous case's lines, or the counts of 1 below would add up over the cases.
        logger->lines.clear();
        Consts::INSIGHT_SERVICE_URL = c.url;
        InsightsWebTracker tracker;
        tracker.initialize(c.appId, c.uid);
        EXPECT_FALSE(tracker.initialized()) << c.logged;
        EXPECT_EQ(logger->count(c.logged), 1u) << c.logged;
        // Events wait; each send attempt says why nothing goes.
        tracker.trackEvent(1);
        // No frame runs between the call and these checks, so the event is queued and the message
        // logged inside trackEvent.
        EXPECT_EQ(tracker.queued().size(), 1u);
        EXPECT_EQ(logger->count("e:Error : Vous devez initialiser le tracker avant de pouvoir l'utiliser"), 1u);
    }
    settle();
    EXPECT_EQ(collector.count(), 0u);

    // The last case left the refused address in place.
    Consts::INSIGHT_SERVICE_URL = collector.url();
    InsightsWebTracker twice;
    twice.initialize(kAid, "u");
    // A second call is answered with a warning and leaves the tracker initialised.
    twice.initialize(kAid, "v");
    EXPECT_TRUE(twice.initialized());
    EXPECT_EQ(logger->count("w:Attention : La classe IInsightService est déjà initialisé."), 1u);
}

TEST_F(InsightsWebTrackerTest, OnlyHttpsOrThisMachineIsAnEndpoint)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://insight.example/api", true},
        {"HTTPS://insight.example:8443/api", true},
        {"http://127.0.0.1:47020/insights/api", true},
        {"http://127.1.2.3/api", true},
        {"http://localhost:8080/api", true},
        {"http://[::1]:8080/api", true},
        {"http://insight.example/api", false},
        {"http://127.0.0.1.evil.example/api", false},
        {"http://127.0.0.1@evil.example/api", false},
        {"http://1270.0.0.1/api", false},
        {"ftp://127.0.0.1/api", false},
        {"file:///etc/passwd", false},
        {"https:///api", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(InsightsWebTracker::isAllowedEndpoint(url), allowed) << url;
}

TEST_F(InsightsWebTrackerTest, AQueueThatCannotLeaveKeepsOnlyTheNewestEvents)
{
    testing_support::ScopedVariables variables;
    variables.set("BRAMBLE_SETTING_INSIGHT_QUEUEMAX", "5");
    ConfigInsight::reset();
    InsightsWebTracker tracker;
    tracker.initialize(kAid, ""); // no user: never initialised
    for (int eid = 1; eid <= 8; ++eid)
        tracker.trackEvent(eid);
    std::vector<int> kept;
    for (const Value& event : tracker.queued())
        kept.push_back(event.get("eid").toInt());
    // Eight events for five places: 1, 2 and 3 are dropped from the front. The warning comes once,
    // not for each dropped event.
    EXPECT_EQ(kept, (std::vector<int>{4, 5, 6, 7, 8}));
    EXPECT_EQ(logger->count("w:Attention : La file des événements Insights est pleine (5)"), 1u);
}

TEST_F(InsightsWebTrackerTest, TheDefaultBoundIsAThousand)
{
    InsightsWebTracker tracker;
    for (int eid = 1; eid <= 1003; ++eid)
        tracker.trackEvent(eid);
    ASSERT_EQ(tracker.queued().size(), 1000u);
    // With 1003 events the first three are gone, so the queue begins with 4.
    EXPECT_EQ(tracker.queued().front().get("eid").toInt(), 4);
}

TEST_F(InsightsWebTrackerTest, EventsGoInOneBatchThreeToFourSecondsAfterTheLast)
{
    InsightsWebTracker tracker;
    tracker.initialize(kAid, "player-1");
    ASSERT_TRUE(tracker.initialized());
    // Events at 0, 1 and 2 seconds; the loop ends at 3. Each event starts the wait afresh,
    // otherwise the batch would leave three to four seconds after the first one.
    for (int eid : {1, 2, 3}) {
        tracker.trackEvent(eid, Value(), 100 + eid);
        runtime.advance(1.0);
    }
    // Two seconds after the third event: still waiting.
    runtime.advance(1.0);
    settle();
    EXPECT_EQ(collector.count(), 0u);
    // Now more than three seconds have passed since the third event, and the batch may go.
    runtime.advance(1.1);
    ASSERT_TRUE(received(1));
    // "did" is "3" for this tracker, where the phone tracker sends "2".
    EXPECT_EQ(collector.bodies()[0],
              R"({"uid":"player-1","did":"3","aid":184,"events":[{"eid":1,"ts":101},{"eid":2,"ts":102},{"eid":3,"ts":103}]})");
    EXPECT_EQ(collector.contentTypes()[0], "application/json");
    EXPECT_TRUE(tracker.queued().empty());
    EXPECT_TRUE(testing_support::driveUntil(
        runtime, [&] { return logger->contains("Call Insights terminé avec succès - ok"); }));
}

TEST_F(InsightsWebTrackerTest, WithoutADelayEachEventGoesAtOnceOnItsOwn)
{
    Consts::INSIGHT_SENDING_DELAY = 0;
    InsightsWebTracker tracker;
    tracker.initialize(kAid, "p");
    tracker.trackEvent(1);
    tracker.trackEvent(2);
    ASSERT_TRUE(received(2));
    // Two requests on their way together: either may land first.
    std::vector<std::vector<int>> sent = {eids(batches()[0]), eids(batches()[1])};
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::vector<int>>{{1}, {2}}));
}

TEST_F(InsightsWebTrackerTest, ARefusedBatchIsLostOnTheWeb)
{
    Consts::INSIGHT_SENDING_DELAY = 0;
    collector.answer(500);
    InsightsWebTracker tracker;
    tracker.initialize(kAid, "p");
    tracker.trackEvent(1);
    ASSERT_TRUE(received(1));
    // The request arriving is not enough: the refusal must have come back before the collector
    // changes its answer.
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return logger->contains("IOError"); }));
    EXPECT_TRUE(tracker.queued().empty());
    collector.answer(200);
    tracker.trackEvent(2);
    ASSERT_TRUE(received(2));
    // The second request carries event 2 alone, so event 1 was neither kept nor sent again.
    EXPECT_EQ(eids(batches()[1]), std::vector<int>{2});
}

TEST_F(InsightsWebTrackerTest, TheHolderForwardsToItsOneTracker)
{
    Consts::INSIGHT_SENDING_DELAY = 0;
    InsightsTracker::trackEvent(1); // no tracker yet: nothing happens
    InsightsTracker::initialize<InsightsWebTracker>(kAid, "p");
    InsightsTracker::trackEvent(9, Value::object({{"value", 3}}), 1);
    ASSERT_TRUE(received(1));
    // Event 1 came before there was a tracker and was not held back for it: the first body has
    // event 9 only.
    EXPECT_EQ(collector.bodies()[0], R"({"uid":"p","did":"3","aid":184,"events":[{"eid":9,"ev":3,"ts":1}]})");
    // The holder is static and would keep its tracker beyond this test.
    InsightsTracker::reset();
}

} // namespace
} // namespace bramble::test

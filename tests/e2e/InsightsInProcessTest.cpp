// A first start and a ranked race of the desktop game, reported to a loopback collector: the
// events arrive as batches of the wire format, in the order they happened.
#include "controllers/events/EventApplication.hpp"
#include "platform/core/Json.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/InsightsOrder.hpp"
#include "e2e/LoopSave.hpp"
#include "support/LoopbackCollector.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using e2e::Findings;
using e2e::InProcessGame;

// The ids in the order they reached the collector; a batch not of the wire format fails.
std::vector<int> arrived(const testing_support::LoopbackCollector& collector, Findings& found)
{
    std::vector<int> ids;
    for (const std::string& body : collector.bodies()) {
        auto batch = platform::parseJson(body);
        found.require(batch.ok() && batch.value().get("did").toText() == "3" &&
                          batch.value().get("aid").toInt() == 184 &&
                          batch.value().get("uid").toText().size() == 36,
                      "a batch not of the wire format: " + body);
        for (const platform::Value& event : batch.value().get("events").items())
            ids.push_back(event.get("eid").toInt());
    }
    return ids;
}

[[noreturn]] void playAndCollect(const std::optional<std::filesystem::path>& save, bool race,
                                 const e2e::InsightsOrder& order)
{
    // Made in the child: its thread is the child's own.
    testing_support::LoopbackCollector collector;
    InProcessGame::Options options;
    options.storageDir = save;
    options.settings["BRAMBLE_SETTING_INSIGHT_URL"] = collector.url();
    InProcessGame game(options, {bramble::EventApplication::CMD_START_VIEWS});
    Findings found(game);
    e2e::openHome(game, found);
    if (race)
        e2e::raceToResult(game, found);
    // The last events wait out the debounce of three ticks.
    const std::size_t before = collector.count();
    found.require(game.runUntil([&] { return collector.count() > before; }), "the last events never arrived");
    game.frames(200);

    const std::vector<int> ids = arrived(collector, found);
    const int missing = e2e::firstOutOfOrder(ids, order);
    found.expect(missing == -1, "event " + std::to_string(missing) + " out of order or missing");
    found.done();
}

TEST(InsightsInProcess, AFirstStartReachesTheCollectorInOrder)
{
    EXPECT_EXIT(playAndCollect(std::nullopt, false, e2e::kFirstStartInsights), ::testing::ExitedWithCode(0),
                "");
}

TEST(InsightsInProcess, ARaceReachesTheCollectorInOrder)
{
    testing_support::TempDir save;
    e2e::copyFolder(e2e::preparedSave(), save.path());
    const e2e::InsightsOrder order = {
        {20015, 20016},   // loading starts
        {10000, 10001},   // connection
        {150150, 150151}, // footer: races
        {45000, 50000},   // the race launched
        {50000, 60000},   // won or lost
    };
    EXPECT_EXIT(playAndCollect(save.path(), true, order), ::testing::ExitedWithCode(0), "");
}

} // namespace

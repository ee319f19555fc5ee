// The game's analytics against the real bramble-cloud collector: what a first start, a race and a
// web purchase send is stored in the order it happened and summed by `--insights`; batches across
// the service going down and coming back; the desktop program's own start-up.
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventCloudSave.hpp"
#include "controllers/events/EventPack.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/insights/InsightsMobileTracker.hpp"
#include "fw/tools/insights/InsightsWebTracker.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelPacks.hpp"
#include "config/ConfigInsight.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Json.hpp"
#include "platform/device/Device.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/storage/Folders.hpp"
#include "views/components/ViewDialog.hpp"

#include "e2e/CloudPacing.hpp"
#include "e2e/CloudServiceProcess.hpp"
#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/InsightsOrder.hpp"
#include "e2e/LoopSave.hpp"
#include "support/ManualRuntime.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

namespace {

using e2e::CloudServiceProcess;
using e2e::Findings;
using e2e::InProcessGame;

constexpr int kFrames = 5 * 120 * 60;
const std::string kCoins = "bramblesprint.credits.pack_coins_1";

// One row of the collector's table, in the order the rows were stored.
struct Stored {
    std::string uid;
    std::string did;
    int aid = 0;
    int eid = 0;
    std::string ev;
};

std::vector<Stored> storedEvents(const std::filesystem::path& data)
{
    std::vector<Stored> rows;
    sqlite3* db = nullptr;
    const std::string path = (data / "cloud.sqlite").string();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT uid, did, aid, eid, ev FROM insight_events ORDER BY id", -1, &query,
                           nullptr) == SQLITE_OK) {
        auto text = [&](int column) {
            const unsigned char* value = sqlite3_column_text(query, column);
            return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
        };
        while (sqlite3_step(query) == SQLITE_ROW)
            rows.push_back(
                {text(0), text(1), sqlite3_column_int(query, 2), sqlite3_column_int(query, 3), text(4)});
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return rows;
}

std::vector<int> eids(const std::vector<Stored>& rows)
{
    std::vector<int> ids;
    for (const Stored& row : rows)
        ids.push_back(row.eid);
    return ids;
}

// Whether the collector holds an id of [low, high).
bool holds(const std::filesystem::path& data, std::pair<int, int> range)
{
    const std::vector<int> ids = eids(storedEvents(data));
    return std::any_of(ids.begin(), ids.end(),
                       [&](int id) { return id >= range.first && id < range.second; });
}

// `--insights` on that folder, its counts summed per event id over the days.
std::map<int, int> summaryCounts(const std::filesystem::path& data, int& total)
{
    const e2e::Outcome printed =
        e2e::run(testing_support::binDir() / "bramble-cloud", {"--data", data.string(), "--insights"});
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    std::map<int, int> counts;
    total = -1;
    for (const std::string& line : e2e::lines(printed.out)) {
        char day[16] = {};
        int eid = 0;
        int count = 0;
        if (std::sscanf(line.c_str(), "%15s %d %d", day, &eid, &count) == 3)
            counts[eid] += count;
        else if (std::sscanf(line.c_str(), "total %d events", &count) == 1)
            total = count;
    }
    return counts;
}

std::map<std::string, std::string> againstService(const CloudServiceProcess& service)
{
    const std::string host = "http://127.0.0.1:" + std::to_string(service.port());
    return {{"BRAMBLE_SETTING_CLOUD_HOST_PROD", host},
            {"BRAMBLE_SETTING_CLOUD_SIGNING", e2e::kTestCloudSigning},
            {"BRAMBLE_SETTING_INSIGHT_URL", host + "/insights/api"}};
}

// A start to home, then a ranked race to its result when asked; on until the collector holds an
// id of `last`, the last one that start sends once the debounce has let it go.
[[noreturn]] void play(const std::filesystem::path& storage, const CloudServiceProcess& service, bool racing,
                       std::pair<int, int> last)
{
    InProcessGame::Options options;
    options.storageDir = storage;
    options.settings = againstService(service);
    InProcessGame game(options, {bramble::EventApplication::CMD_START_VIEWS});
    Findings found(game);
    e2e::openHome(game, found);
    if (racing)
        e2e::raceToResult(game, found);
    found.require(e2e::awaitCloud(
                      game, [&] { return holds(service.folder() / "data", last); }, kFrames),
                  "the last events never reached the collector");
    found.done();
}

// The same player's start on the web build, as the executable's --web run: its login opens the
// session during the start-up, then the first coins pack is bought and paid for in the test
// payment dialog.
[[noreturn]] void pay(const std::filesystem::path& storage, const CloudServiceProcess& service)
{
    e2e::asWebRun();
    InProcessGame::Options options;
    options.storageDir = storage;
    options.language = "en";
    options.settings = againstService(service);
    InProcessGame game(options, {bramble::EventApplication::CMD_START_VIEWS});
    Findings found(game);
    found.require(e2e::awaitCloud(
                      game, [&] { return InProcessGame::loadingFinished() && game.intro() && game.takesTouch(); },
                      kFrames),
                  "the start-up's login never ended");
    e2e::openHome(game, found);
    auto& injector = game.context()->injector();
    found.require(!injector.getInstance<bramble::ModelCloud>()->isSessionExpired(), "no session");

    // The web packs of the service's configuration: the first, 2000 coins for 1.99 EUR.
    auto packs = injector.getInstance<bramble::ModelPacks>();
    std::shared_ptr<bramble::VOPack> pack;
    e2e::awaitCloud(
        game, [&] { return (pack = packs->getPackByProductId(kCoins, true)) != nullptr; }, kFrames);
    found.require(pack != nullptr, "no coins pack");
    bramble::EventPack buy(bramble::EventPack::CMD_BUY, nullptr, pack);
    game.dispatch(buy);
    found.require(game.runUntil([] { return e2e::popupOf<bramble::ViewDialog>() != nullptr; }),
                  "no test-payment dialog showed");
    game.frames(45);
    e2e::pressShown(game, found, "dialog_button_2");
    found.require(e2e::awaitCloud(
                      game,
                      [&] {
                          return holds(service.folder() / "data", {60001, 60002});
                      },
                      kFrames),
                  "the payment's event never reached the collector");
    found.done();
}

TEST(InsightsServiceRun, AFirstStartARaceAndAPurchaseAreStoredInOrderAndSummed)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    CloudServiceProcess service;
    ASSERT_NE(service.port(), 0) << "bramble-cloud did not start";
    const std::filesystem::path data = service.folder() / "data";
    testing_support::TempDir fresh;
    // Intro: play, then won or lost: the last events of each.
    EXPECT_EXIT(play(fresh.path(), service, false, {150005, 150006}), ::testing::ExitedWithCode(0), "");
    testing_support::TempDir racer;
    e2e::copyFolder(e2e::preparedSave(), racer.path());
    EXPECT_EXIT(play(racer.path(), service, true, {50000, 60000}), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(pay(racer.path(), service), ::testing::ExitedWithCode(0), "");

    const std::vector<Stored> rows = storedEvents(data);
    const std::vector<int> ids = eids(rows);
    e2e::InsightsOrder order = e2e::kFirstStartInsights;
    order.insert(order.end(), {
                                  {20015, 20016}, // the racing player's start
                                  {10000, 10001},
                                  {150150, 150151}, // footer: races
                                  {45000, 50000},   // the race launched
                                  {50000, 60000},   // won or lost
                                  {20015, 20016},   // the web start
                                  {40001, 40002},   // its social login
                                  {60001, 60002},   // the coins pack paid
                              });
    EXPECT_EQ(e2e::firstOutOfOrder(ids, order), -1) << ::testing::PrintToString(ids);
    for (const Stored& row : rows) {
        EXPECT_EQ(row.did, "3");
        EXPECT_EQ(row.aid, 184);
        EXPECT_FALSE(row.uid.empty());
    }
    for (const Stored& row : rows) {
        if (row.eid == 60001) {
            EXPECT_EQ(row.ev, R"({"amount":1.99,"amount_euro":1.99,"currency":"EUR"})");
        }
    }

    // The summary counts each id as stored, all of them.
    std::map<int, int> counted;
    for (int id : ids)
        ++counted[id];
    int total = 0;
    EXPECT_EQ(summaryCounts(data, total), counted);
    EXPECT_EQ(total, static_cast<int>(ids.size()));
    std::cout << "events stored: " << ::testing::PrintToString(ids) << "\n";
}

// A tracker of either kind posting to a service that goes away and comes back on its port.
class InsightsServiceDownRun : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        bramble::Consts::reset();
        bramble::ConfigInsight::reset();
        bramble::Log::reset();
        bramble::Log::addLogger(logger);
        bramble::Consts::INSIGHT_SENDING_DELAY = 0;
        _savedStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setStorageDir(_storage.path());
        serviceUp();
        ASSERT_NE(_service->port(), 0) << "bramble-cloud did not start";
        _port = _service->port();
        bramble::Consts::INSIGHT_SERVICE_URL = "http://127.0.0.1:" + std::to_string(_port) + "/insights/api";
    }
    void TearDown() override
    {
        _service.reset();
        platform::net::UrlLoader::reset();
        bramble::SystemProperties::reset();
        platform::device::Device::reset();
        platform::storage::Folders::setStorageDir(_savedStorage);
        bramble::Log::reset();
        bramble::Consts::reset();
        bramble::ConfigInsight::reset();
    }

    // Again on the same port and data, as a service restarted.
    void serviceUp()
    {
        std::vector<std::string> args{"--data", data().string()};
        if (_port != 0)
            args.insert(args.end(), {"--port", std::to_string(_port)});
        _service = std::make_unique<CloudServiceProcess>(args);
        ASSERT_EQ(_service->port() != 0 && (_port == 0 || _service->port() == _port), true)
            << "bramble-cloud did not start again on its port";
    }
    void serviceDown()
    {
        const e2e::Outcome outcome = _service->stop();
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        _service.reset();
    }
    std::filesystem::path data() const { return _data.path() / "data"; }

    // Frames with a little wall time each, until `done`.
    bool driveUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 2000; ++i) {
            if (done())
                return true;
            runtime.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    std::size_t errorsLogged() const
    {
        return static_cast<std::size_t>(
            std::count_if(logger->lines.begin(), logger->lines.end(),
                          [](const auto& line) { return line.find("IOError") != std::string::npos; }));
    }
    // What the phone's offline store holds.
    std::size_t storedRows()
    {
        bramble::SQLStorage storage;
        storage.openDB("insights184");
        auto read = storage.request("SELECT eid FROM events");
        return read ? read->size() : 0;
    }

    std::shared_ptr<testing_support::RecordingLogger> logger =
        std::make_shared<testing_support::RecordingLogger>();

private:
    testing_support::TempDir _data;
    testing_support::TempDir _storage;
    std::filesystem::path _savedStorage;
    std::unique_ptr<CloudServiceProcess> _service;
    int _port = 0;
};

TEST_F(InsightsServiceDownRun, TheWebKindDropsWhatItCouldNotSendAndGoesOn)
{
    bramble::InsightsWebTracker tracker;
    tracker.initialize(184, "player-1");
    ASSERT_TRUE(tracker.initialized());
    serviceDown();
    tracker.trackEvent(1, platform::Value(), 1798545600);
    ASSERT_TRUE(driveUntil([&] { return errorsLogged() == 1; })) << ::testing::PrintToString(logger->lines);
    EXPECT_TRUE(tracker.queued().empty());

    serviceUp();
    tracker.trackEvent(2, platform::Value(), 1798545601);
    ASSERT_TRUE(driveUntil([&] { return !storedEvents(data()).empty(); }));
    for (int i = 0; i < 40; ++i) {
        runtime.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(eids(storedEvents(data())), std::vector<int>{2});
    EXPECT_EQ(storedEvents(data())[0].did, "3");
}

// A phone whose network is up while the service is not.
class OnlinePhoneTracker : public bramble::InsightsMobileTracker {
protected:
    bool connected() const override { return true; }
};

TEST_F(InsightsServiceDownRun, ThePhoneKindKeepsItsBatchesAndSendsThemOnceWhenTheServiceReturns)
{
    platform::device::DeviceFacts facts = platform::device::Device::facts();
    facts.versionText = "AND 1,1,0,0";
    platform::device::Device::setFacts(facts);
    platform::EventDispatcher stage;
    bramble::SystemProperties::reset();
    bramble::SystemProperties::initialize(&stage);
    auto start = [&] {
        auto tracker = std::make_unique<OnlinePhoneTracker>();
        tracker->initialize(184, "device-1");
        EXPECT_TRUE(tracker->initialized()) << ::testing::PrintToString(logger->lines);
        return tracker;
    };

    // Down: the batch waits in the store, through a restart of the game.
    serviceDown();
    {
        auto tracker = start();
        tracker->trackEvent(1, platform::Value::object({{"source", "home"}}), 1798545600);
        ASSERT_TRUE(driveUntil([&] { return storedRows() == 1; }));
    }
    // Back: the next start sends the store, then its own events go live.
    serviceUp();
    auto tracker = start();
    ASSERT_TRUE(driveUntil([&] { return storedRows() == 0 && storedEvents(data()).size() == 1; }));
    tracker->trackEvent(2, platform::Value(), 1798545601);
    ASSERT_TRUE(driveUntil([&] { return storedEvents(data()).size() == 2; }));

    // Down while it plays, back: the next live batch that lands brings the waiting one after it.
    serviceDown();
    tracker->trackEvent(3, platform::Value(), 1798545602);
    ASSERT_TRUE(driveUntil([&] { return storedRows() == 1; }));
    serviceUp();
    tracker->trackEvent(4, platform::Value(), 1798545603);
    ASSERT_TRUE(driveUntil([&] { return storedRows() == 0 && storedEvents(data()).size() == 4; }));
    for (int i = 0; i < 40; ++i) {
        runtime.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    const std::vector<Stored> rows = storedEvents(data());
    EXPECT_EQ(eids(rows), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(rows[0].ev, R"("home")");
    for (const Stored& row : rows) {
        EXPECT_EQ(row.uid, "device-1");
        EXPECT_EQ(row.did, "2");
    }
}

TEST(InsightsServiceRun, TheDesktopProgramsStartUpReachesTheCollector)
{
    // As scripts/run arranges it: the service on its port, the game's cloud and analytics at it.
    CloudServiceProcess service;
    ASSERT_NE(service.port(), 0) << "bramble-cloud did not start";
    testing_support::TempDir storage;
    e2e::Launch launch;
    for (const auto& [name, value] : againstService(service))
        launch.env.push_back(name + "=" + value);
    const e2e::Outcome outcome =
        e2e::run(testing_support::binDir() / "bramble",
                 {"--headless", "--seconds", "10", "--storage", storage.path().string()}, {}, launch);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;

    const std::vector<Stored> rows = storedEvents(service.folder() / "data");
    const std::vector<int> ids = eids(rows);
    // Its start-up, to the intro's play that no one presses.
    const e2e::InsightsOrder order(e2e::kFirstStartInsights.begin(), e2e::kFirstStartInsights.end() - 1);
    EXPECT_EQ(e2e::firstOutOfOrder(ids, order), -1) << ::testing::PrintToString(ids) << outcome.err;
    for (const Stored& row : rows) {
        EXPECT_EQ(row.uid.size(), 36u) << row.uid;
        EXPECT_EQ(row.did, "3");
        EXPECT_EQ(row.aid, 184);
    }
    // Nothing of the player's id in the game's log.
    if (!rows.empty()) {
        EXPECT_EQ(outcome.err.find(rows[0].uid), std::string::npos);
    }
    std::cout << "events stored: " << ::testing::PrintToString(ids) << "\n";
}

} // namespace

// Whole runs of the game's start over one storage folder, as a player's device would see them.
#include "config/ConfigApplication.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "platform/core/Value.hpp"
#include "platform/storage/KeyValueStore.hpp"

#include "e2e/BrambleRun.hpp"
#include "e2e/StorageFolderTest.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using e2e::bramble;
using e2e::lines;
using e2e::Outcome;
using platform::Value;

const std::vector<std::string> kDataFiles = {"ftu",    "version",      "config",       "players",
                                             "races",  "sponsors",     "ui",           "worlds",
                                             "levels", "animals/lamb", "animals/sheep"};

// Where the game's first start puts its database, below the storage folder.
const char* const kDatabase = "db/DBBrambleSprint.db";

std::size_t count(const std::vector<std::string>& trace, const std::string& type)
{
    return static_cast<std::size_t>(std::count(trace.begin(), trace.end(), type));
}

std::size_t indexOf(const std::vector<std::string>& trace, const std::string& type)
{
    return static_cast<std::size_t>(std::find(trace.begin(), trace.end(), type) - trace.begin());
}

class GameStartTest : public e2e::StorageFolderTest {
protected:
    Outcome start(std::vector<std::string> extra = {}, const std::string& seconds = "3")
    {
        std::vector<std::string> args = {"--headless",     "--seconds", seconds,
                                         "--trace-events", "--storage", _storage.path().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        Outcome run = bramble(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run;
    }

    std::vector<Value> rows(const std::string& sql, const Value& values = {})
    {
        bramble::SQLStorage storage;
        storage.openDB("DBBrambleSprint", _storage.path() / "db");
        auto result = storage.request(sql, values);
        return result ? *result : std::vector<Value>{};
    }
};

TEST_F(GameStartTest, AFirstStartCopiesTheDatabaseAndTheDataFiles)
{
    const Outcome run = start();
    EXPECT_TRUE(fs::is_regular_file(_storage.path() / kDatabase));
    for (const std::string& name : kDataFiles) {
        const fs::path file = _storage.path() / "xml" / (name + ".bin");
        EXPECT_TRUE(fs::is_regular_file(file) && fs::file_size(file) > 0) << file;
    }
    const auto save = rows("SELECT * FROM save WHERE id=0");
    ASSERT_EQ(save.size(), 1u);
    EXPECT_EQ(save[0].get("saveType").asString(), "local");
    EXPECT_EQ(count(lines(run.out), "UIEvent.CMD_BUILD_INTRO"), 1u) << run.out;
}

TEST_F(GameStartTest, ASecondStartKeepsWhatThePlayerHasAndReadsIt)
{
    start();
    // Stands for progress the game saved: a second start must not copy a fresh database over it.
    rows("UPDATE save SET ui=41, v=7 WHERE id=0");
    const auto before = rows("SELECT ts, ui FROM save WHERE id=0");
    ASSERT_EQ(before.size(), 1u);
    ASSERT_EQ(before[0].get("ui").asInt(), 41);
    const std::int64_t stamp = before[0].get("ts").asInt();

    const Outcome again = start({"--log", "warning"});
    const auto save = rows("SELECT * FROM save");
    ASSERT_EQ(save.size(), 1u);
    EXPECT_EQ(save[0].get("ui").asInt(), 41);
    EXPECT_EQ(save[0].get("v").asInt(), 7);
    EXPECT_EQ(save[0].get("ts").asInt(), stamp);
    // The saved game was read, the intro followed and nothing was moved aside.
    const auto trace = lines(again.out);
    EXPECT_EQ(count(trace, "StartUpEvent.CMD_LOAD_DATAS"), 1u) << again.out;
    EXPECT_EQ(count(trace, "UIEvent.CMD_BUILD_INTRO"), 1u) << again.out;
    EXPECT_EQ(again.err.find("CmdPrepareDatas"), std::string::npos) << again.err;
    EXPECT_EQ(e2e::errorsBesideTheCloud(again.err), "") << again.err;
}

TEST_F(GameStartTest, AStoredMusicSwitchOfZeroIsTakenAndKept)
{
    {
        auto store =
            platform::storage::KeyValueStore::open(bramble::ConfigApplication::COOKIE_NAME, _storage.path());
        ASSERT_TRUE(store.ok()) << store.error();
        ASSERT_TRUE(store.value()->set("music", Value("0")).ok());
    }
    const Outcome run = start({"--log", "warning"});
    const auto trace = lines(run.out);
    // The switch is read as the channels are filled, which ends the sound step.
    EXPECT_EQ(count(trace, "StartUpEvent.CMD_LOAD_TEXTURES_BASE"), 1u) << run.out;
    EXPECT_EQ(run.err.find("LocalStorage"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("CmdLoadSounds"), std::string::npos) << run.err;

    auto store =
        platform::storage::KeyValueStore::open(bramble::ConfigApplication::COOKIE_NAME, _storage.path());
    ASSERT_TRUE(store.ok()) << store.error();
    EXPECT_EQ(store.value()->get("music").asString(), "0");
}

TEST_F(GameStartTest, AFrenchDeviceFindsItsTranslations)
{
    ASSERT_TRUE(fs::is_regular_file(testing_support::appDir() / "locale/fr/strings.mo"));
    const Outcome run = start({"--lang", "fr", "--log", "warning"});
    // A catalogue it cannot find or read is named in a warning of the translations step.
    EXPECT_EQ(run.err.find("CmdLoadTrads"), std::string::npos) << run.err;
    EXPECT_EQ(count(lines(run.out), "UIEvent.CMD_BUILD_INTRO"), 1u) << run.out;
}

TEST_F(GameStartTest, ADamagedDataFileIsNamedAndTheIntroStillComes)
{
    start();
    const fs::path races = _storage.path() / "xml/races.bin";
    ASSERT_TRUE(fs::is_regular_file(races));
    fs::resize_file(races, fs::file_size(races) / 2);

    const Outcome run = start({"--log", "warning"});
    const auto log = lines(run.err);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.rfind("[warning]", 0) == 0 && line.find("races.bin") != std::string::npos;
    })) << run.err;
    EXPECT_EQ(count(lines(run.out), "UIEvent.CMD_BUILD_INTRO"), 1u) << run.out;
}

TEST_F(GameStartTest, PlayPressedDuringOrAfterTheLoadingStartsTheViewsOnce)
{
    // Early: pressed again and again from before the intro is up and takes touch; the button takes
    // the first press that lands, once. (On a fast machine the loading is over by then; a press
    // during the loading is checked in-process on a slow device.)
    std::vector<std::string> early;
    for (int tenth = 5; tenth <= 14; ++tenth)
        early.insert(early.end(),
                     {"--tap", "370,588@" + std::to_string(tenth / 10) + "." + std::to_string(tenth % 10)});
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"early", early},
        {"late", {"--tap", "370,588@3"}},
    };
    for (const auto& [name, taps] : cases) {
        SCOPED_TRACE(name);
        testing_support::TempDir storage;
        std::vector<std::string> args = {"--headless",     "--seconds", "5",
                                         "--trace-events", "--storage", storage.path().string()};
        args.insert(args.end(), taps.begin(), taps.end());
        const Outcome run = bramble(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto trace = lines(run.out);
        ASSERT_EQ(count(trace, "EventApplication.CMD_START_VIEWS"), 1u) << run.out;
        ASSERT_EQ(count(trace, "StartUpEvent.CMD_LOAD_ITEMS"), 1u) << run.out;
        EXPECT_GT(indexOf(trace, "EventApplication.CMD_START_VIEWS"),
                  indexOf(trace, "StartUpEvent.CMD_LOAD_ITEMS"));
        EXPECT_GT(indexOf(trace, "EventApplication.CMD_START_VIEWS"),
                  indexOf(trace, "UIEvent.CMD_BUILD_INTRO"));
    }
}

// Every write past 5 KB fails, as on a full disk, until the first save has failed: that save
// reaches the disk in nothing, and the next one, once there is room, writes all of it.
TEST_F(GameStartTest, ASaveThatCannotReachTheDiskIsWrittenWholeByTheNextOne)
{
    start({}, "2");
    ASSERT_TRUE(rows("SELECT id FROM animals").empty());
    // A player two tickets short of the cap: the next start credits one as it reads the game and
    // saves, and its ticket timer brings the next one about five seconds later and saves again.
    const auto now = static_cast<std::int64_t>(std::time(nullptr));
    rows("INSERT INTO users (id,ftu,xp,ticketsCount,maxTickets,softMoney,hardMoney,paiements,"
         "viralityActions,tsTicket,tsRegister,ts) VALUES (0,1,40,2,8,50,80,0,0,:ticket,:now,:now)",
         Value::object({{"ticket", now - 600 - 595}, {"now", now}}));

    e2e::Launch full;
    full.fileSizeCap = 5 * 1024;
    full.liftCapOn = "ModelSave :: saveDB -> nothing was saved";
    const Outcome run =
        e2e::run(testing_support::binDir() / "bramble",
                 {"--headless", "--seconds", "10", "--log", "warning", "--storage", _storage.path().string()},
                 {}, full);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[warning] [ModelSave] ModelSave :: saveDB -> nothing was saved"),
              std::string::npos)
        << "the first save was meant to fail:\n"
        << run.err;

    const auto save = rows("SELECT v FROM save WHERE id=0");
    ASSERT_EQ(save.size(), 1u);
    EXPECT_EQ(save[0].get("v").asInt(), 2) << "two counted saves, the second one written";
    const auto user = rows("SELECT ticketsCount FROM users");
    ASSERT_EQ(user.size(), 1u);
    EXPECT_EQ(user[0].get("ticketsCount").asInt(), 4);
    // The first lamb went into the failed save; the next one writes it too.
    const auto lamb = rows("SELECT id, equipped FROM animals");
    ASSERT_EQ(lamb.size(), 1u) << run.err;
    EXPECT_EQ(lamb[0].get("id").asInt(), 0);
    EXPECT_EQ(lamb[0].get("equipped").asInt(), 1);
}

} // namespace

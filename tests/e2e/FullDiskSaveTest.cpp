// Saves of the real game on a disk that is full for a while.
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Value.hpp"
#include "platform/storage/Folders.hpp"

#include "e2e/BrambleRun.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using platform::Value;

class FullDiskSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _oldApp = platform::storage::Folders::appDir();
        _oldStorage = platform::storage::Folders::storageDir();
        // The database key is the application's own setting.
        platform::storage::Folders::setAppDir(testing_support::appDir());
        platform::storage::Folders::setStorageDir(_storage.path());
        platform::Settings::reload();
    }

    void TearDown() override
    {
        platform::storage::Folders::setAppDir(_oldApp);
        platform::storage::Folders::setStorageDir(_oldStorage);
        platform::Settings::reload();
    }

    e2e::Outcome start(const std::string& seconds, const e2e::Launch& launch = {})
    {
        return e2e::run(
            testing_support::binDir() / "bramble",
            {"--headless", "--seconds", seconds, "--log", "warning", "--storage", _storage.path().string()},
            {}, launch);
    }

    std::vector<Value> rows(const std::string& sql, const Value& values = {})
    {
        bramble::SQLStorage storage;
        storage.openDB("DBBrambleSprint", _storage.path() / "db");
        auto result = storage.request(sql, values);
        return result ? *result : std::vector<Value>{};
    }

    testing_support::TempDir _storage;
    std::filesystem::path _oldApp;
    std::filesystem::path _oldStorage;
};

// Every write past 5 KB fails, as on a full disk, until the first save has failed: that save
// reaches the disk in nothing, and the next one, once there is room, writes all of it.
TEST_F(FullDiskSaveTest, ASaveThatCannotReachTheDiskIsWrittenWholeByTheNextOne)
{
    ASSERT_EQ(start("2").exitCode, 0);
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
    const e2e::Outcome run = start("10", full);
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
    const auto lamb = rows("SELECT id, purchased, equipped FROM animals");
    ASSERT_EQ(lamb.size(), 1u) << run.err;
    EXPECT_EQ(lamb[0].get("id").asInt(), 0);
    EXPECT_EQ(lamb[0].get("equipped").asInt(), 1);
}

} // namespace

#include "support/GameState.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "platform/core/Json.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/display/Stage.hpp"
#include "platform/storage/Folders.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

using platform::Value;
using testing_support::GameState;

namespace {

class CloudApplyKill : public ::testing::Test {
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        _oldStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setStorageDir(_dir.path());
        platform::storage::Settings::overrideForTest(bramble::SQLStorage::KEY_SETTING, "k3yTextForTests!");
        platform::display::Stage::setCurrent(nullptr);
        _stage = platform::display::Stage::create(800, 600);
        platform::display::Stage::setCurrent(_stage.get());
        GameState::loadDataFiles(testing_support::assetsDir());
    }
    void TearDown() override
    {
        platform::display::Stage::setCurrent(nullptr);
        platform::storage::Settings::clearTestOverrides();
        platform::storage::Folders::setStorageDir(_oldStorage);
        bramble::XMLManager::reset();
        bramble::Log::reset();
    }

    static std::shared_ptr<bramble::SQLStorage> open()
    {
        auto storage = std::make_shared<bramble::SQLStorage>();
        storage->openDB("DBBrambleSprint");
        return storage;
    }
    static std::int64_t rowCount(bramble::ISQLStorage& storage, const char* table)
    {
        auto rows = storage.request(std::string("SELECT COUNT(*) AS n FROM ") + table);
        return rows && !rows->empty() ? rows->front().get("n").asInt() : -1;
    }

    testing_support::TempDir _dir;
    std::filesystem::path _oldStorage;
    std::shared_ptr<platform::display::Stage> _stage;
};

// A process that applies the cloud's data and is killed before its next save leaves the old
// game on disk for the next start.
TEST_F(CloudApplyKill, AKilledApplyLeavesTheOldGame)
{
    Value before;
    std::int64_t itemsBefore = 0;
    {
        auto storage = open();
        GameState game(storage);
        game.save->buildDB();
        game.playEverything();
        game.save->saveDB();
        before = game.save->getCloudObject();
        itemsBefore = rowCount(*storage, "animalsItems");
        ASSERT_GT(itemsBefore, 0);
    }

    EXPECT_EXIT(
        {
            auto storage = open();
            GameState game(storage);
            game.save->pullDB();
            // A fresh start from the cloud: every table is emptied, nothing saved yet.
            game.save->setCloudData(Value());
            if (rowCount(*storage, "animalsItems") != 0)
                std::_Exit(3);
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    auto storage = open();
    EXPECT_EQ(rowCount(*storage, "animalsItems"), itemsBefore);
    GameState next(storage);
    next.knowFriends(20);
    next.save->pullDB();
    EXPECT_EQ(GameState::differenceBetween(next.save->getCloudObject(), before), "");
}

} // namespace

/*
 * Plays and saves a game into a temporary database, then checks that the save survives a process
 * that dies while replacing it. Two forked children each pull the save and apply an empty cloud
 * value; one is killed before any save, the other at the commit inside saveDB. After each death
 * the parent reopens the same database and compares it with the row count and cloud object it took
 * beforehand.
 */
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
        // The fast style forks straight into the death statement, so the child inherits this
        // storage folder and itemsBefore instead of running the test again from its start.
        GTEST_FLAG_SET(death_test_style, "fast");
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
        // The current stage is set as a raw pointer, so it is cleared before the fixture's
        // members, _stage among them, are destroyed.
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
        // A failed query gives -1, which differs from the 0 of an empty table and can't equal
        // itemsBefore.
        return rows && !rows->empty() ? rows->front().get("n").asInt() : -1;
    }

    testing_support::TempDir _dir;
    std::filesystem::path _oldStorage;
    std::shared_ptr<platform::display::Stage> _stage;
};

// Once armed, the process dies at the moment a transaction would become final.
class DyingOnCommit : public bramble::SQLStorage {
public:
    bool armed = false;

    platform::Status commit() override
    {
        // SIGKILL can't be caught, so no destructor or rollback runs, and the base commit is never
        // reached.
        if (armed)
            std::raise(SIGKILL);
        return SQLStorage::commit();
    }
};

// A process that applies the cloud's data and is killed before its next save has committed
// leaves the old game on disk for the next start.
TEST_F(CloudApplyKill, AKilledApplyLeavesTheOldGame)
{
    Value before;
    std::int64_t itemsBefore = 0;
    {
        // This block drops the storage and game before the first fork, as an SQLite connection
        // must not be carried into a child.
        auto storage = open();
        GameState game(storage);
        game.save->buildDB();
        game.playEverything();
        game.save->saveDB();
        before = game.save->getCloudObject();
        itemsBefore = rowCount(*storage, "animalsItems");
        // With no items at the start, the later equal counts would prove nothing.
        ASSERT_GT(itemsBefore, 0);
    }

    struct Case {
        const char* when;
        bool saveAfterApply;
    };
    for (const Case& c : {Case{"before the next save", false}, Case{"inside the next save", true}}) {
        EXPECT_EXIT(
            {
                auto storage = std::make_shared<DyingOnCommit>();
                storage->openDB("DBBrambleSprint");
                GameState game(storage);
                game.save->pullDB();
                // A fresh start from the cloud: the run believes every table empty, the disk
                // still holds the old game.
                game.save->setCloudData(Value());
                if (!game.save->getCloudObject().get("animalsItems").items().empty())
                    std::_Exit(3);
                if (rowCount(*storage, "animalsItems") != itemsBefore)
                    std::_Exit(4);
                if (c.saveAfterApply) {
                    // Arming this late lets any earlier commit through. If saveDB returns without
                    // committing, exit code 5 fails the case, as 3 and 4 do for the checks above.
                    storage->armed = true;
                    game.save->saveDB(false);
                    std::_Exit(5);
                }
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "")
            << c.when;

        auto storage = open();
        EXPECT_EQ(rowCount(*storage, "animalsItems"), itemsBefore) << c.when;
        GameState next(storage);
        next.knowFriends(20);
        next.save->pullDB();
        // The row count covers one table; this comparison also catches losses elsewhere in the
        // save.
        EXPECT_EQ(GameState::differenceBetween(next.save->getCloudObject(), before), "") << c.when;
    }
}

} // namespace

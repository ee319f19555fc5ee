#include "support/GameState.hpp"

#include "utils/cloud/verifyCloudData.hpp"
#include "platform/core/Json.hpp"

#include "support/models/PlayerModelsFixture.hpp"
#include "support/BreakableStorage.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using platform::Value;
using testing_support::BreakableStorage;
using testing_support::GameState;

namespace {

class GameStateTest : public bramble::test::PlayerModelsFixture {
protected:
    void SetUp() override
    {
        PlayerModelsFixture::SetUp();
        GameState::loadDataFiles(testing_support::assetsDir());
    }

    // A played game, saved.
    std::unique_ptr<GameState> played()
    {
        auto state = std::make_unique<GameState>(_storage);
        state->save->buildDB();
        state->playEverything();
        state->save->saveDB();
        return state;
    }

    // A new run over the database of the current storage folder, on a connection of its own.
    std::unique_ptr<GameState> nextRun(int friends)
    {
        auto storage = std::make_shared<bramble::SQLStorage>();
        storage->openDB("DBBrambleSprint");
        auto run = std::make_unique<GameState>(storage);
        run->knowFriends(friends);
        run->save->pullDB();
        return run;
    }

    // A second device: its own storage folder and database.
    std::shared_ptr<bramble::SQLStorage> otherDevice()
    {
        platform::storage::Folders::setStorageDir(_other.path());
        auto storage = std::make_shared<bramble::SQLStorage>();
        storage->openDB("DBBrambleSprint");
        return storage;
    }

    testing_support::TempDir _other;
};

TEST_F(GameStateTest, ASavedGameReadsBackTheSameInANewRun)
{
    auto first = played();
    const Value before = first->save->getCloudObject();
    ASSERT_EQ(before.get("animalsItems").size(), 84u);
    ASSERT_EQ(before.get("friends").size(), 20u) << "the farmer has nothing to store";
    first.reset();

    reopen();
    GameState second(_storage);
    // The friends of a run come from its social login; the table only adds what they did.
    second.knowFriends(20);
    second.save->pullDB();
    Value after = second.save->getCloudObject();
    EXPECT_EQ(GameState::differenceBetween(after, before), "");
    EXPECT_EQ(platform::toJson(after.get("save")), platform::toJson(before.get("save")));
}

TEST_F(GameStateTest, TheCloudFormRebuildsTheGameOnAnotherDevice)
{
    auto first = played();
    const Value before = first->save->getCloudObject();
    const Value envelope = first->save->getCloudData();
    ASSERT_TRUE(bramble::verifyCloudData(envelope));

    GameState device(otherDevice());
    device.save->buildDB();
    ASSERT_TRUE(device.save->setCloudData(envelope));
    device.save->saveDB(false);
    EXPECT_EQ(GameState::differenceBetween(device.save->getCloudObject(), before), "");

    // And it is on that device's disk.
    auto storage = std::make_shared<bramble::SQLStorage>();
    storage->openDB("DBBrambleSprint");
    GameState again(storage);
    again.knowFriends(20);
    again.save->pullDB();
    EXPECT_EQ(GameState::differenceBetween(again.save->getCloudObject(), before), "");
}

TEST_F(GameStateTest, ATamperedEnvelopeChangesNothing)
{
    auto first = played();
    Value envelope = first->save->getCloudData();
    GameState device(otherDevice());
    device.save->buildDB();
    device.playEverything(30, 2);
    device.save->saveDB();
    const Value before = device.save->getCloudObject();

    for (const char* field : {"save", "hash"}) {
        Value bad = envelope;
        std::string text = bad.get(field).asString();
        ASSERT_FALSE(text.empty());
        text[text.size() / 3] = text[text.size() / 3] == 'a' ? 'b' : 'a';
        bad.set(field, text);
        EXPECT_FALSE(device.save->setCloudData(bad)) << field;
        const Value after = device.save->getCloudObject();
        EXPECT_EQ(GameState::differenceBetween(after, before), "") << field;
        EXPECT_EQ(platform::toJson(after.get("save")), platform::toJson(before.get("save"))) << field;
        EXPECT_FALSE(device.save->applyPending());
    }
}

// Every model of the game through a commit that fails: what they claim stays what the disk
// holds, and the next save writes every change of the failed one.
TEST_F(GameStateTest, AFailedCommitIsWrittenInFullByTheNextSave)
{
    auto storage = std::make_shared<BreakableStorage>();
    storage->openDB("DBBrambleSprint");
    GameState game(storage);
    game.save->buildDB();
    game.playEverything(30, 5);
    ASSERT_TRUE(game.save->saveDB().ok());
    const Value before = game.save->getCloudObject();

    game.playEverything(60, 8);
    storage->commitMode = BreakableStorage::Commit::FailsRolledBack;
    EXPECT_FALSE(game.save->saveDB().ok());
    EXPECT_EQ(GameState::differenceBetween(game.save->getCloudObject(), before), "");

    storage->heal();
    ASSERT_TRUE(game.save->saveDB().ok());
    const Value after = game.save->getCloudObject();
    EXPECT_NE(GameState::differenceBetween(after, before), "");
    EXPECT_EQ(GameState::differenceBetween(nextRun(8)->save->getCloudObject(), after), "");
}

// The pending purchases of an applied cloud save are on disk at once; the other tables follow
// whole with the next save, and nothing stays open in between.
TEST_F(GameStateTest, ACloudApplyReachesTheDiskWithTheNextSaveAndItsPurchasesAtOnce)
{
    auto first = played();
    bramble::VOTransaction purchase;
    purchase.setProductId("pack1");
    purchase.setReceipt("receipt");
    purchase.setTransactionId("GPA.1");
    first->get<bramble::ModelTransactions>()->add(purchase);
    const Value before = first->save->getCloudObject();
    ASSERT_EQ(before.get("transactions").size(), 1u);
    const Value envelope = first->save->getCloudData();

    otherDevice();
    auto storage = std::make_shared<BreakableStorage>();
    storage->openDB("DBBrambleSprint");
    GameState device(storage);
    device.save->buildDB();
    device.playEverything(30, 2);
    device.save->saveDB();
    const Value local = device.save->getCloudObject();

    ASSERT_TRUE(device.save->setCloudData(envelope));
    EXPECT_FALSE(storage->transactionOpen());
    const Value applied = device.save->getCloudObject();
    for (const std::string& table : GameState::kTables)
        EXPECT_EQ(applied.get(table).size(), table == "transactions" ? 1u : 0u) << table;
    // What another run would find now: the old game, and the cloud's pending purchase.
    const Value found = nextRun(2)->save->getCloudObject();
    EXPECT_EQ(GameState::differenceBetween(found, local,
                                           {"users", "animalsItems", "animals", "sponsors", "races", "ftu"}),
              "");
    EXPECT_EQ(GameState::differenceBetween(found, before, {"transactions"}), "");

    ASSERT_TRUE(device.save->saveDB(false).ok());
    EXPECT_FALSE(storage->transactionOpen());
    // Sponsors aside: their availability is worked out from the races as they were before
    // each apply or pull.
    const std::vector<std::string> tables = {"users", "animalsItems", "animals", "friends",
                                             "races", "transactions", "ftu"};
    const Value saved = device.save->getCloudObject();
    EXPECT_EQ(GameState::differenceBetween(saved, before, tables), "");
    EXPECT_EQ(GameState::differenceBetween(nextRun(20)->save->getCloudObject(), saved, tables), "");
}

} // namespace

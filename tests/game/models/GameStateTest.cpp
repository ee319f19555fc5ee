#include "support/GameState.hpp"

#include "utils/cloud/verifyCloudData.hpp"
#include "platform/core/Json.hpp"

#include "game/models/PlayerModelsFixture.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using platform::Value;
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

} // namespace

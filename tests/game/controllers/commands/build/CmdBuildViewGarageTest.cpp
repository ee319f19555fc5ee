/*
 * Requests the garage and compares the record it receives with the user, animal and item models
 * behind it. The animal must be a copy, while the items hung on it must be the catalogue's own
 * objects.
 */
#include "controllers/commands/build/CmdBuildViewGarage.hpp"

#include "controllers/commands/build/datas/DataBuilderGarage.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelUser.hpp"

#include "game/controllers/commands/build/BuildViewFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

class CmdBuildViewGarageTest : public BuildViewFixture<CmdBuildViewGarage, DataBuilderGarage> {
protected:
    CmdBuildViewGarageTest() : BuildViewFixture(EventUI::CMD_BUILD_GARAGE, "garageScreen") {}
};

TEST_F(CmdBuildViewGarageTest, TheGarageShowsTheLevelAndACopyOfTheAnimalWithTheCataloguesOwnItems)
{
    auto animals = state->get<ModelAnimals>();
    auto items = state->get<ModelAnimalsItems>();
    auto user = state->get<ModelUser>();
    // The level is dereferenced further down, so a player without one has to stop the test here.
    ASSERT_TRUE(user->user()->level());
    EventUI request(EventUI::CMD_BUILD_GARAGE, nullptr, ViewClass("ViewGarage"), nullptr, "screen", "RightToLeft");
    state->bus->dispatchEvent(request);
    EXPECT_EQ(heard, std::vector<std::string>{"UIEvent.SHOW ViewGarage screen RightToLeft"});
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->level.get(), user->user()->level()->id());
    ASSERT_NE(data->animal, nullptr);
    // A different pointer with the same id shows that the garage works on a copy and leaves the
    // stored animal alone.
    EXPECT_NE(data->animal, animals->animal());
    EXPECT_EQ(data->animal->id(), animals->animal()->id());

    // Every catalogue item of the animal, the records themselves, in catalogue order.
    std::vector<std::shared_ptr<VOAnimalItem>> expected;
    for (const auto& item : items->animalsItems())
        if (item->animalId() == animals->animal()->id())
            expected.push_back(item);
    // Two empty lists would compare equal, so the catalogue must hold at least one item for this
    // animal before the comparison means anything.
    ASSERT_FALSE(expected.empty());
    // The vectors hold shared pointers, so this compares identity and order, not field values.
    EXPECT_EQ(data->animal->animalsItems(), expected);

    EXPECT_FALSE(_stage->touchable());
    advance(1.1);
    EXPECT_TRUE(_stage->touchable());
}

} // namespace
} // namespace bramble::test

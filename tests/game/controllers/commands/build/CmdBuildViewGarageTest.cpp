#include "controllers/commands/build/CmdBuildViewGarage.hpp"

#include "controllers/commands/build/datas/DataBuilderGarage.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelUser.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/mvc/CommandMap.hpp"

#include "support/GameState.hpp"
#include "support/TestPaths.hpp"
#include "support/models/PlayerModelsFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

// The game's models filled from its data files, the garage's build mapped on their bus.
class CmdBuildViewGarageTest : public PlayerModelsFixture {
protected:
    void SetUp() override
    {
        PlayerModelsFixture::SetUp();
        testing_support::GameState::loadDataFiles(testing_support::assetsDir());
        state = std::make_unique<testing_support::GameState>(_storage);
        commands = std::make_unique<platform::mvc::CommandMap>(state->bus, state->injector);
        commands->mapEvent<CmdBuildViewGarage, EventUI>(EventUI::CMD_BUILD_GARAGE);
        state->bus->addEventListener(EventUI::SHOW, [this](platform::Event& event) {
            auto& ui = static_cast<EventUI&>(event);
            heard.push_back(ui.type() + " " + ui.clazz().name() + " " + ui.layer() + " " + ui.transition());
            data = std::dynamic_pointer_cast<DataBuilderGarage>(ui.dataBuilder());
        });
        // The garage's atlas is there already, so the build runs at once.
        auto texture = platform::display::Texture::fromColor(4, 4, 0xFFFFFFFF);
        auto atlas = platform::display::TextureAtlas::fromXmlText(
            texture.value(), "<TextureAtlas><SubTexture name=\"boxItem\" x=\"0\" y=\"0\" width=\"4\" "
                             "height=\"4\"/></TextureAtlas>");
        ASSERT_TRUE(atlas.ok());
        GetVantelAssets::addTextureAtlas("garageScreen", atlas.value());
    }
    void TearDown() override
    {
        GetVantelAssets::removeTextureAtlas("garageScreen");
        commands.reset();
        state.reset();
        PlayerModelsFixture::TearDown();
    }

    std::unique_ptr<testing_support::GameState> state;
    std::unique_ptr<platform::mvc::CommandMap> commands;
    std::vector<std::string> heard;
    std::shared_ptr<DataBuilderGarage> data;
};

TEST_F(CmdBuildViewGarageTest, TheGarageShowsTheLevelAndACopyOfTheAnimalWithTheCataloguesOwnItems)
{
    auto animals = state->get<ModelAnimals>();
    auto items = state->get<ModelAnimalsItems>();
    auto user = state->get<ModelUser>();
    ASSERT_TRUE(user->user()->level());
    EventUI request(EventUI::CMD_BUILD_GARAGE, nullptr, ViewClass("ViewGarage"), nullptr, "screen", "RightToLeft");
    state->bus->dispatchEvent(request);
    EXPECT_EQ(heard, std::vector<std::string>{"UIEvent.SHOW ViewGarage screen RightToLeft"});
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->level.get(), user->user()->level()->id());
    ASSERT_NE(data->animal, nullptr);
    EXPECT_NE(data->animal, animals->animal());
    EXPECT_EQ(data->animal->id(), animals->animal()->id());

    // Every catalogue item of the animal, the records themselves, in catalogue order.
    std::vector<std::shared_ptr<VOAnimalItem>> expected;
    for (const auto& item : items->animalsItems())
        if (item->animalId() == animals->animal()->id())
            expected.push_back(item);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(data->animal->animalsItems(), expected);

    EXPECT_FALSE(_stage->touchable());
    advance(1.1);
    EXPECT_TRUE(_stage->touchable());
}

} // namespace
} // namespace bramble::test

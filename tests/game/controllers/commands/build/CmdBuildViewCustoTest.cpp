#include "controllers/commands/build/CmdBuildViewCusto.hpp"

#include "controllers/commands/build/datas/DataBuilderCusto.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelAnimals.hpp"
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

// The game's models filled from its data files, the customisation's build mapped on their bus.
class CmdBuildViewCustoTest : public PlayerModelsFixture {
protected:
    void SetUp() override
    {
        PlayerModelsFixture::SetUp();
        testing_support::GameState::loadDataFiles(testing_support::assetsDir());
        state = std::make_unique<testing_support::GameState>(_storage);
        commands = std::make_unique<platform::mvc::CommandMap>(state->bus, state->injector);
        commands->mapEvent<CmdBuildViewCusto, EventUI>(EventUI::CMD_BUILD_CUSTO);
        state->bus->addEventListener(EventUI::SHOW, [this](platform::Event& event) {
            auto& ui = static_cast<EventUI&>(event);
            heard.push_back(ui.type() + " " + ui.clazz().name() + " " + ui.layer() + " " + ui.transition());
            data = std::dynamic_pointer_cast<DataBuilderCusto>(ui.dataBuilder());
        });
        // The screen's atlas is there already, so the build runs at once.
        auto texture = platform::display::Texture::fromColor(4, 4, 0xFFFFFFFF);
        auto atlas = platform::display::TextureAtlas::fromXmlText(
            texture.value(), "<TextureAtlas><SubTexture name=\"custoGauge\" x=\"0\" y=\"0\" width=\"4\" "
                             "height=\"4\"/></TextureAtlas>");
        ASSERT_TRUE(atlas.ok());
        GetVantelAssets::addTextureAtlas("custoScreen", atlas.value());
    }
    void TearDown() override
    {
        GetVantelAssets::removeTextureAtlas("custoScreen");
        commands.reset();
        state.reset();
        PlayerModelsFixture::TearDown();
    }

    std::unique_ptr<testing_support::GameState> state;
    std::unique_ptr<platform::mvc::CommandMap> commands;
    std::vector<std::string> heard;
    std::shared_ptr<DataBuilderCusto> data;
};

TEST_F(CmdBuildViewCustoTest, TheScreenShowsOnScreenWithTheStoredCurrentAnimalItself)
{
    auto animals = state->get<ModelAnimals>();
    ASSERT_NE(animals->animal(), nullptr);
    for (const char* transition : {"RightToLeft", "none"}) {
        SCOPED_TRACE(transition);
        heard.clear();
        EventUI request(EventUI::CMD_BUILD_CUSTO, nullptr, ViewClass("ViewCusto"), nullptr, "screen", transition);
        state->bus->dispatchEvent(request);
        EXPECT_EQ(heard, std::vector<std::string>{"UIEvent.SHOW ViewCusto screen " + std::string(transition)});
        ASSERT_NE(data, nullptr);
        // The record itself: the screen edits its own copy.
        EXPECT_EQ(data->animal, animals->animal());
        EXPECT_FALSE(_stage->touchable());
        advance(1.1);
        EXPECT_TRUE(_stage->touchable());
    }
}

} // namespace
} // namespace bramble::test

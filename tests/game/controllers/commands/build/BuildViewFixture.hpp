#pragma once

#include "controllers/events/EventUI.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

#include "game/controllers/commands/GameCommandsFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {

// The game's models filled from its data files and one screen's build mapped on their bus, the
// screen's atlas there already so that the build runs at once. What it shows is heard as "type
// class layer transition", its record kept in `data`.
template <class Command, class Record> class BuildViewFixture : public GameCommandsFixture {
protected:
    BuildViewFixture(const char* request, const char* atlas) : _request(request), _atlas(atlas) {}

    void SetUp() override
    {
        GameCommandsFixture::SetUp();
        commands->template mapEvent<Command, EventUI>(_request);
        state->bus->addEventListener(EventUI::SHOW, [this](platform::Event& event) {
            auto& ui = static_cast<EventUI&>(event);
            heard.push_back(ui.type() + " " + ui.clazz().name() + " " + ui.layer() + " " + ui.transition());
            data = std::dynamic_pointer_cast<Record>(ui.dataBuilder());
        });
        auto texture = platform::display::Texture::fromColor(4, 4, 0xFFFFFFFF);
        auto atlas = platform::display::TextureAtlas::fromXmlText(
            texture.value(), "<TextureAtlas><SubTexture name=\"probe\" x=\"0\" y=\"0\" width=\"4\" "
                             "height=\"4\"/></TextureAtlas>");
        ASSERT_TRUE(atlas.ok());
        GetVantelAssets::addTextureAtlas(_atlas, atlas.value());
    }
    void TearDown() override
    {
        GetVantelAssets::removeTextureAtlas(_atlas);
        GameCommandsFixture::TearDown();
    }

    std::vector<std::string> heard;
    std::shared_ptr<Record> data;

private:
    std::string _request;
    std::string _atlas;
};

} // namespace bramble::test

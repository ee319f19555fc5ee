#pragma once

#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "game/vantel/VantelFixture.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace ui_test {

inline std::string readFixture(const std::string& name)
{
    std::ifstream in(testing_support::fixturesDir() / "ui" / name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The layouts of tests/fixtures/ui/ui.xml registered under "ui", their atlas ("star" 40 x 20,
// "moon" 30 x 30, "grass" 16 x 8) in the asset registry, and a current XHD stage of the design
// frame's size; everything static set back afterwards.
class LayoutFixture : public vantel_test::VantelFixture {
protected:
    void SetUp() override
    {
        VantelFixture::SetUp();
        bramble::XMLManager::reset();
        auto layouts = platform::xml::XmlDocument::parse(readFixture("ui.xml"));
        ASSERT_TRUE(layouts.ok()) << layouts.error();
        bramble::XMLManager::CONFIGS["ui"] = layouts.value();

        auto texture = platform::display::Texture::fromColor(64, 64, 0xFFFFFFFF);
        ASSERT_TRUE(texture.ok()) << texture.error();
        auto atlas = platform::display::TextureAtlas::fromXmlText(texture.value(), readFixture("atlas.xml"));
        ASSERT_TRUE(atlas.ok()) << atlas.error();
        bramble::GetVantelAssets::addTextureAtlas("uiTest", atlas.value());

        useStage(1920, 1280);
    }
    void TearDown() override
    {
        platform::display::Stage::setCurrent(nullptr);
        bramble::ScaleFactor::reset();
        bramble::XMLManager::reset();
        VantelFixture::TearDown();
    }

    // A fresh current stage; the scale factors are worked out anew for it.
    void useStage(double width, double height)
    {
        bramble::ScaleFactor::reset();
        stage = platform::display::Stage::create(width, height);
        platform::display::Stage::setCurrent(stage.get());
    }

    // A sprite on the stage.
    std::shared_ptr<platform::display::Sprite> addSprite()
    {
        auto sprite = std::make_shared<platform::display::Sprite>();
        stage->addChild(sprite);
        return sprite;
    }

    std::shared_ptr<platform::display::Stage> stage;
};

} // namespace ui_test

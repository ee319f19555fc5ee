#pragma once

#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "views/components/uis/animals/AssetsItems.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TouchPhase.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "platform/audio/TestSounds.hpp"
#include "render/ArtFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace art_test {

// A screen of the game from the shipped layouts and packs (HD set) on a 960 x 640 stage, half the
// design frame: the common widgets' packs and the press sound are loaded, the texts in English
// until language() installs another catalogue.
class ScreenArtFixture : public ArtFixture {
protected:
    ScreenArtFixture() : ArtFixture(1) {}

    void SetUp() override
    {
        ArtFixture::SetUp();
        bramble::ScaleFactor::reset();
        bramble::XMLManager::reset();
        bramble::GetVantelAssets::setTextureFactor(2);
        bramble::AssetsItems::reset();
        widget_test::loadGameLayouts();
        makeStage(960, 640);
        bramble::AudioEngine::reset();
        bramble::AudioEngine::installMixer(mixer);
        auto press = bramble::AudioEngine::createSound("sndPress");
        auto loaded = mixer->loadSound(audio_test::monoWavMs(100), "sndPress");
        ASSERT_TRUE(loaded) << loaded.error();
        press->setSound(loaded.value());
        platform::display::FontRegistry::instance().registerEmbeddedFonts();
        ASSERT_TRUE(loadPacks("views", Kind::View, {"buttons", "hud", "header"}));
        language("en");
    }
    void TearDown() override
    {
        bramble::AssetsItems::reset();
        platform::text::Translations::clear();
        bramble::AudioEngine::reset();
        bramble::XMLManager::reset();
        bramble::ScaleFactor::reset();
        ArtFixture::TearDown();
    }

    // Each layout, built alone on the stage, draws something and holds its parts; with
    // BRAMBLE_ART_SHOTS set each is saved there under its name.
    void expectLayoutsDraw(const std::vector<std::pair<std::string, std::vector<std::string>>>& layouts)
    {
        for (const auto& [name, parts] : layouts) {
            SCOPED_TRACE(name);
            auto probe = std::make_shared<platform::display::Sprite>();
            stage->addChild(probe);
            bramble::BasicUI layout(probe, name);
            EXPECT_GT(probe->numChildren(), 0);
            for (const std::string& part : parts)
                EXPECT_NE(layout.resolveUI(part), nullptr) << part;
            const auto frame = draw();
            EXPECT_GT(drawnPixels(frame), 1000);
            writeShot(name);
            layout.destroy();
            stage->removeChildren();
        }
    }

    // One frame for the press, one for the release.
    void tap(double x, double y)
    {
        stage->touchProcessor().enqueue(0, platform::display::TouchPhase::Began, x, y);
        runtime.step();
        stage->touchProcessor().enqueue(0, platform::display::TouchPhase::Ended, x, y);
        runtime.step();
    }

    std::shared_ptr<platform::audio::SilentMixer> mixer = std::make_shared<platform::audio::SilentMixer>();
};

} // namespace art_test

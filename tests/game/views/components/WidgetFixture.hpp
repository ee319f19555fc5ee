#pragma once

#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/TouchProcessor.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "game/vantel/VantelFixture.hpp"
#include "platform/audio/TestSounds.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace widget_test {

using platform::display::TouchPhase;

// One picture of the test atlas: the name the layouts use and its size in design pixels.
struct Picture {
    const char* name;
    int width;
    int height;
};

// The pictures that the game's widget layouts draw, at the sizes of the game's art.
inline const std::vector<Picture>& widgetPictures()
{
    static const std::vector<Picture> pictures{
        {"buttonGreen", 360, 140}, {"buttonBlue", 360, 140},       {"buttonBrown", 360, 140},
        {"buttonGrey", 360, 140},  {"buttonComingSoon", 360, 140}, {"buttonOn", 240, 112},
        {"buttonOff", 240, 112},   {"friendBack", 460, 104},       {"friendCheck", 68, 60},
        {"popupBack", 1200, 820},  {"buttonClose", 120, 120},      {"backFooter", 960, 256},
        {"scrollTrack", 1750, 40}, {"scrollKnob", 80, 64},
    };
    return pictures;
}

// An atlas "widgetsTest" of the pictures, one row each, on one white sheet.
inline void registerAtlas(const std::vector<Picture>& pictures, const std::string& name = "widgetsTest")
{
    std::string xml = "<TextureAtlas imagePath=\"widgets.png\">";
    int y = 0;
    int width = 1;
    for (const Picture& picture : pictures) {
        xml += "<SubTexture name=\"" + std::string(picture.name) + "\" x=\"0\" y=\"" + std::to_string(y) +
               "\" width=\"" + std::to_string(picture.width) + "\" height=\"" +
               std::to_string(picture.height) + "\"/>";
        y += picture.height;
        width = std::max(width, picture.width);
    }
    xml += "</TextureAtlas>";
    auto texture = platform::display::Texture::fromColor(width, std::max(y, 1), 0xFFFFFFFF);
    ASSERT_TRUE(texture.ok()) << texture.error();
    auto atlas = platform::display::TextureAtlas::fromXmlText(texture.value(), xml);
    ASSERT_TRUE(atlas.ok()) << atlas.error();
    bramble::GetVantelAssets::addTextureAtlas(name, atlas.value());
}

// A sound of the audio engine by that id, a short silence on the mixer.
inline void declareSound(platform::audio::SilentMixer& mixer, const std::string& id, int milliseconds = 500)
{
    auto sound = bramble::AudioEngine::createSound(id);
    auto loaded = mixer.loadSound(audio_test::monoWavMs(milliseconds), id);
    ASSERT_TRUE(loaded) << loaded.error();
    sound->setSound(loaded.value());
}

// The ids of the sounds the mixer started so far, in order.
inline std::vector<std::string> playedSounds(const platform::audio::SilentMixer& mixer)
{
    std::vector<std::string> ids;
    for (const auto& record : mixer.history())
        ids.push_back(record.sound ? record.sound->name() : "?");
    return ids;
}

// The game's own interface layouts file, registered under "ui".
inline void loadGameLayouts()
{
    std::ifstream in(testing_support::assetsDir() / "xml" / "ui.xml", std::ios::binary);
    ASSERT_TRUE(in.good());
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto layouts = platform::xml::XmlDocument::parse(text);
    ASSERT_TRUE(layouts.ok()) << layouts.error();
    bramble::XMLManager::CONFIGS["ui"] = layouts.value();
}

// The game's own interface layouts file under "ui", an atlas holding every picture it names, and
// an XHD stage of the design frame on the manual clock (so design units are stage pixels). The
// sounds of the buttons and pop-ups are declared on the silent mixer, so tests can tell which
// played.
class WidgetFixture : public vantel_test::VantelFixture {
protected:
    void SetUp() override
    {
        VantelFixture::SetUp();
        bramble::XMLManager::reset();
        bramble::ScaleFactor::reset();
        loadGameLayouts();
        registerAtlas(widgetPictures());

        stage = platform::display::Stage::create(1920, 1280);
        platform::display::Stage::setCurrent(stage.get());
        stage->attachToRuntime(runtime);
        bramble::GetVantelAssets::setTextureFactor(1);
        bramble::GetVantelAssets::setScaleFactor(1);

        for (const char* id : {"sndPress", "sndUnavailable", "sndPopupOpen", "sndPopupClose", "sndCustom"})
            declareSound(id);
    }
    void TearDown() override
    {
        stage->detachFromRuntime();
        platform::display::Stage::setCurrent(nullptr);
        stage.reset();
        bramble::ScaleFactor::reset();
        bramble::XMLManager::reset();
        VantelFixture::TearDown();
    }

    void declareSound(const std::string& id) { widget_test::declareSound(*mixer, id); }

    // The ids of the sounds started so far, in order.
    std::vector<std::string> played() const { return playedSounds(*mixer); }

    // A sprite on the stage at the position.
    std::shared_ptr<platform::display::Sprite> addSprite(double x = 0, double y = 0)
    {
        auto sprite = std::make_shared<platform::display::Sprite>();
        sprite->setX(x);
        sprite->setY(y);
        stage->addChild(sprite);
        return sprite;
    }

    // Each touch step runs one frame.
    void touch(TouchPhase phase, double x, double y, int id = 0)
    {
        stage->touchProcessor().enqueue(id, phase, x, y);
        runtime.step();
    }
    void press(double x, double y) { touch(TouchPhase::Began, x, y); }
    void moveTo(double x, double y) { touch(TouchPhase::Moved, x, y); }
    void release(double x, double y) { touch(TouchPhase::Ended, x, y); }
    void tap(double x, double y)
    {
        press(x, y);
        release(x, y);
    }
    // The middle of a widget on the stage.
    void tapOn(const bramble::BasicUI& widget)
    {
        const auto bounds = widget.content()->getBounds(stage.get());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    std::shared_ptr<platform::display::Stage> stage;
};

} // namespace widget_test

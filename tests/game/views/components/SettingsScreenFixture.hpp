/*
 * Extends the shell screens' set-up with what the settings pop-up needs: two sound channels, a
 * user and a save that share one fake storage, the injector's mappings, and the mediator, view
 * class and build command. The base set-up runs first because it provides the `context` used here.
 * A test then sends the build request and picks the pop-up up through `settings()`. The models are
 * plain fields, so a test can change them and the code under test, which gets them from the
 * injector, works on the same objects.
 */
#pragma once

#include "controllers/commands/build/CmdBuildViewSettings.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOUser.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/ViewSettings.hpp"
#include "views/components/uis/UIButtonOnOff.hpp"
#include "views/mediators/MediatorSettings.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

#include "game/views/components/ShellScreensFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace shell_test {

// The shell screens with the settings pop-up wired as the game wires it, its atlas held under
// "popupSettings" (unless a test wants it missing), and a player whose account id is "4242" on a
// save of the given type.
class SettingsScreenFixture : public ShellScreensFixture {
protected:
    void SetUp() override
    {
        ShellScreensFixture::SetUp();
        // The flag is read during set-up, before a test's body runs, so a test that wants no atlas
        // has to clear it earlier, for instance in a derived fixture's constructor.
        if (withSettingsAtlas)
            holdSettingsAtlas();
        bramble::AudioEngine::createChannel("fx");
        bramble::AudioEngine::createChannel("music");
        user->setStorage(storage);
        user->create();
        user->user()->setAid("4242");
        modelSave->setStorage(storage);
        modelSave->setModels({user, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, user);
        auto& injector = context->injector();
        injector.mapValue<bramble::ModelUser>(user);
        injector.mapValue<bramble::ModelSave>(modelSave);
        context->mediatorMap().mapView<bramble::ViewSettings, bramble::MediatorSettings, bramble::IView>();
        bramble::ViewClass::define(bramble::ViewSettings::viewClass());
        context->commandMap().mapEvent<bramble::CmdBuildViewSettings, bramble::EventUI>(
            bramble::EventUI::CMD_BUILD_SETTINGS);
    }

    static void holdSettingsAtlas()
    {
        const std::string xml = R"(<TextureAtlas imagePath="popupSettings.png">)"
                                R"(<SubTexture name="settingsRail" x="0" y="0" width="1040" height="24"/>)"
                                R"(<SubTexture name="buttonVisit" x="0" y="24" width="240" height="90"/>)"
                                "</TextureAtlas>";
        // The size is that of the two pictures stacked: the rail is 1040 wide and 24 tall, and the
        // button starts at y 24 and is 90 tall, so 24 + 90 = 114.
        auto texture = platform::display::Texture::fromColor(1040, 114, 0xFFFFFFFF);
        ASSERT_TRUE(texture.ok()) << texture.error();
        auto atlas = platform::display::TextureAtlas::fromXmlText(texture.value(), xml);
        ASSERT_TRUE(atlas.ok()) << atlas.error();
        bramble::GetVantelAssets::addTextureAtlas("popupSettings", atlas.value());
    }

    // Pop-ups are looked up among the pop-ups.
    std::shared_ptr<bramble::ViewSettings> settings() const
    {
        // The `true` selects the pop-ups; the result is null while no settings pop-up is open.
        return std::dynamic_pointer_cast<bramble::ViewSettings>(
            stack()->findView(bramble::ViewSettings::viewClass(), true));
    }

    bool withSettingsAtlas = true;
    std::shared_ptr<bramble::SQLStorageFake> storage = std::make_shared<bramble::SQLStorageFake>();
    std::shared_ptr<bramble::ModelUser> user = std::make_shared<bramble::ModelUser>();
    std::shared_ptr<bramble::ModelSave> modelSave = std::make_shared<bramble::ModelSave>();
};

} // namespace shell_test

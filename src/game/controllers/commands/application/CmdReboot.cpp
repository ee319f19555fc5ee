#include "controllers/commands/application/CmdReboot.hpp"

#include "consts/LayersList.hpp"
#include "controllers/commands/startUp/StartUpIntro.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "models/FTUStates.hpp"
#include "utils/tween/addDelayVantel.hpp"
#include "platform/display/DelayedCall.hpp"

#include <memory>

namespace bramble {

void CmdReboot::execute()
{
    CmdVantelBase::execute();
    deactivateTouchable();

    EventUI splash(EventUI::CMD_BUILD_SPLASH, this, ViewClass("ViewSplash"), nullptr, LayersList::HIGH);
    dispatch(splash);
    EventUI reboot(EventUI::REBOOT, this, ViewClass("ViewSplash"), nullptr, LayersList::HIGH);
    dispatch(reboot);
    // Again: the splash's build command has just scheduled touch to come back.
    deactivateTouchable();

    addDelayVantel(std::make_shared<platform::display::DelayedCall>(
        [this, alive = keepAlive()] { restart(); }, INTRO_DELAY_SECONDS));
}

void CmdReboot::restart()
{
    // A chapter that was under way starts over with the new data.
    FTUStates::FTU = false;
    FTUStates::FTU_CONDITION = nullptr;

    for (const char* name : {"fx", "music"})
        if (auto channel = AudioEngine::getChannel(name))
            channel->stopAll();

    // The start-up chain asks for the intro itself when this reboot came during its login.
    if (StartUpIntro::takeRebootCovered())
        return;
    EventUI intro(EventUI::CMD_BUILD_INTRO, this, ViewClass("ViewIntro"), nullptr, LayersList::HIGH);
    dispatch(intro);
}

} // namespace bramble

#include "controllers/commands/application/CmdActivate.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "platform/core/Runtime.hpp"

namespace bramble {

void CmdActivate::execute()
{
    CmdVantelBase::execute();
    // The engine hands volume 1 and pan 0 to the mixer.
    AudioEngine::setVolume(1);
    // The configured rate rather than one remembered at deactivation, which a second
    // deactivation would have overwritten with the background rate.
    if (platform::Runtime* runtime = platform::Runtime::current())
        runtime->setFrameRate(ConfigApplication::FPS);
}

} // namespace bramble

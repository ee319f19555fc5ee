/*
 * Silences the mixer and, when a runtime exists, lowers its frame rate; CmdActivate sets both
 * back.
 */
#include "controllers/commands/application/CmdDeactivate.hpp"

#include "fw/tools/audio/AudioEngine.hpp"
#include "platform/core/Runtime.hpp"

namespace bramble {

void CmdDeactivate::execute()
{
    CmdVantelBase::execute();
    AudioEngine::setVolume(0);
    if (platform::Runtime* runtime = platform::Runtime::current())
        runtime->setFrameRate(BACKGROUND_FRAME_RATE);
}

} // namespace bramble

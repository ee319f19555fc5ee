/*
 * Passes a stop on to the audio engine only for a non-empty id it reports as playing.
 */
#include "utils/sound/stopSound.hpp"

#include "fw/tools/audio/AudioEngine.hpp"

namespace bramble {

void stopSound(const std::string& id, bool fadeOut)
{
    if (id.empty() || !AudioEngine::isSoundPlaying(id))
        return;
    AudioEngine::stopSound(id, fadeOut);
}

} // namespace bramble

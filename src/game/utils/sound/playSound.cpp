/*
 * Passes a sound request on to the audio engine unless the optional check finds the sound running.
 */
#include "utils/sound/playSound.hpp"

#include <utility>

namespace bramble {

void playSound(const std::string& idOrFilename, bool loop, double volume, double panning,
               AudioEngine::Callback onComplete, bool checkIfPlaying)
{
    // onComplete is dropped with a skipped request.
    if (checkIfPlaying && AudioEngine::isSoundPlaying(idOrFilename))
        return;
    AudioEngine::playSound(idOrFilename, loop, volume, panning, std::move(onComplete));
}

} // namespace bramble

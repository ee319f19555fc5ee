#pragma once

#include "fw/tools/audio/AudioEngine.hpp"

#include <string>

namespace bramble {

// Plays through the audio engine; with checkIfPlaying, a sound that is playing already is left
// alone instead of starting a second time.
void playSound(const std::string& idOrFilename, bool loop = false, double volume = 1, double panning = 0,
               AudioEngine::Callback onComplete = {}, bool checkIfPlaying = false);

} // namespace bramble

#pragma once

#include <string>

namespace bramble {

// Stops the sound through the audio engine when it is playing; an empty id asks it nothing.
void stopSound(const std::string& id, bool fadeOut = false);

} // namespace bramble

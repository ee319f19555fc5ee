#pragma once

#include "platform/audio/Mixer.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform::audio {

enum class MixerKind { Sdl, Silent };

struct OpenedMixer {
    std::unique_ptr<Mixer> mixer; // never null
    // Why the mixer is not the one asked for; empty when it is.
    std::string warning;
};

// Picks the mixer at start-up: the option ("sdl" or "silent"), or when it is empty the AUDIO
// environment variable under the application's prefix, or else the default. An unknown name, or an SDL device
// that does not open, gives the silent mixer and a warning, which is also logged.
OpenedMixer openMixer(std::string_view option = {}, MixerKind defaultKind = MixerKind::Sdl);

} // namespace platform::audio

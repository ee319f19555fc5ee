/*
 * Settles which output to use and always hands back a working mixer. The choice is resolved first,
 * then SDL is tried if wanted, and every other path ends in the silent mixer with any warning
 * logged once.
 */
#include "platform/audio/OpenMixer.hpp"

#include "platform/audio/SdlMixer.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/core/AppIdentity.hpp"
#include "platform/core/Logger.hpp"

namespace platform::audio {

OpenedMixer openMixer(std::string_view option, MixerKind defaultKind)
{
    OpenedMixer out;
    std::string choice(option);
    if (choice.empty())
        choice = AppIdentity::variable("AUDIO").value_or("");
    MixerKind kind = defaultKind;
    if (choice == "sdl") {
        kind = MixerKind::Sdl;
    } else if (choice == "silent") {
        kind = MixerKind::Silent;
    } else if (!choice.empty()) {
        // An unknown name turns sound off even when the default is SDL.
        kind = MixerKind::Silent;
        out.warning = "audio: unknown mixer \"" + choice + "\" (sdl or silent); sound is off";
    }
    if (kind == MixerKind::Sdl) {
        auto sdl = SdlMixer::open();
        if (sdl) {
            out.mixer = std::move(sdl.value());
            // No warning can be pending here, since an unknown name never selects SDL.
            return out;
        }
        out.warning = sdl.error() + "; sound is off";
    }
    out.mixer = std::make_unique<SilentMixer>();
    if (!out.warning.empty())
        logWarning(out.warning);
    return out;
}

} // namespace platform::audio

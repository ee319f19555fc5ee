/*
 * Accepts a mode only when it matches a known name exactly, case included.
 */
#include "platform/audio/AudioSession.hpp"

namespace platform::audio {

bool AudioSession::setPlaybackMode(std::string_view mode)
{
    if (mode != MEDIA && mode != AMBIENT && mode != VOICE)
        return false;
    _mode = std::string(mode);
    return true;
}

} // namespace platform::audio

/*
 * Maps each sound format to a fixed literal; a value outside the enum gives "unknown".
 */
#include "platform/audio/Sound.hpp"

namespace platform::audio {

const char* formatName(SoundFormat format)
{
    switch (format) {
    case SoundFormat::Wav:
        return "WAV";
    case SoundFormat::OggVorbis:
        return "Ogg Vorbis";
    case SoundFormat::Mp3:
        return "MP3";
    }
    return "unknown";
}

} // namespace platform::audio

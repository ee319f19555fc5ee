#pragma once

#include <memory>
#include <string>

namespace platform::audio {

enum class SoundFormat { Wav, OggVorbis, Mp3 };

const char* formatName(SoundFormat format);

// A loaded sound: what it is and how long one pass of it lasts. A mixer that can output it
// derives from this to keep its decoded samples.
class Sound {
public:
    Sound(std::string name, SoundFormat format, double lengthMs)
        : _name(std::move(name)), _format(format), _lengthMs(lengthMs)
    {
    }
    virtual ~Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Given at load (a file name or an archive entry); for logs and tests only.
    const std::string& name() const { return _name; }
    SoundFormat format() const { return _format; }
    double lengthMs() const { return _lengthMs; }

private:
    std::string _name;
    SoundFormat _format;
    double _lengthMs;
};

using SoundHandle = std::shared_ptr<const Sound>;

} // namespace platform::audio

#pragma once

#include <string>
#include <string_view>

namespace platform::audio {

// How the game's sound mixes with the device's other audio. Phones honour it through their
// audio session; a desktop has no such session and only remembers the mode.
class AudioSession {
public:
    static constexpr const char* MEDIA = "media";
    static constexpr const char* AMBIENT = "ambient";
    static constexpr const char* VOICE = "voice";

    AudioSession() = delete;

    // An unknown mode is refused (false) and the current one stays.
    static bool setPlaybackMode(std::string_view mode);
    static const std::string& playbackMode() { return _mode; }

    // Back to "media" (tests).
    static void reset() { _mode = MEDIA; }

private:
    static inline std::string _mode = MEDIA;
};

} // namespace platform::audio

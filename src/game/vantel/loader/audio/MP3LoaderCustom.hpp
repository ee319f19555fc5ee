#pragma once

#include "platform/audio/Mixer.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/loading/LoaderItem.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace bramble {

// A sound loader item that also plays the sound it loads: pause, seek, volume and repeats, on
// the audio engine's mixer.
//
// Settings: "volume" (1), "initThreshold" in bytes (102400), "autoPlay" (plays as loading
// starts unless false), "repeat" (extra plays; -1 repeats for ever). The sound is decoded
// whole, so a playback asked for while it loads starts once it has arrived, and the duration
// is 0 until then. "init" comes with the first progress past initThreshold bytes, or at the
// end of the load.
//
// Its own events: "soundComplete", "soundPause", "soundPlay", and "playProgress" each frame
// while it plays and someone listens for it.
class MP3LoaderCustom : public platform::loading::LoaderItem {
public:
    static constexpr const char* TYPE_NAME = "MP3LoaderCustom";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    static constexpr const char* SOUND_PAUSE = "soundPause";
    static constexpr const char* SOUND_PLAY = "soundPlay";
    static constexpr const char* PLAY_PROGRESS = "playProgress";

    // Registers the kind for the "mp3" extension; done by every construction too.
    static void activate();

    explicit MP3LoaderCustom(std::string url, platform::loading::LoaderVars vars = {});
    ~MP3LoaderCustom() override;

    // Plays from the current position; the current playback (none when nothing could start).
    std::optional<platform::audio::PlaybackId> playSound();
    void pauseSound();
    // Seconds; beyond the known duration counts as the duration.
    void gotoSoundTime(double time, bool forcePlay = false, bool resetRepeatCount = true,
                       bool stopSelfSound = true);

    bool soundPaused() const { return _paused; }
    void setSoundPaused(bool paused);
    // 0 to 1; 1 once complete.
    double playProgress() const;
    void setPlayProgress(double progress);
    double volume() const { return _volume; }
    void setVolume(double volume);
    // Seconds.
    double soundTime() const;
    void setSoundTime(double time);
    double duration() const { return _duration; }

    std::uint64_t initThreshold = 102400;
    // The current playback.
    const std::optional<platform::audio::PlaybackId>& channel() const { return _channel; }

protected:
    void startLoad() override;
    void dump() override;

private:
    void loaded(std::uint64_t transfer, platform::Bytes bytes);
    void progressed(std::uint64_t transfer, std::uint64_t loaded, std::uint64_t total);
    void sendInit();
    bool playAt(double positionMs, bool stopSelfSound = true);
    void stopWatching();
    void playbackEnded(platform::audio::PlaybackId id);
    void everyFrame();
    void dispatchSimple(const char* type);
    std::shared_ptr<platform::audio::Mixer> mixer() const;

    platform::audio::SoundHandle _sound;
    bool _paused = true;
    bool _complete = false;
    double _position = 0; // milliseconds
    double _volume = 1;
    double _duration = 0; // seconds
    int _initPhase = -1;  // -1 none, 0 waiting, 1 done
    int _repeatCount = 0;
    std::optional<platform::audio::PlaybackId> _channel;
    std::weak_ptr<platform::audio::Mixer> _channelMixer;
    platform::net::UrlLoader::Handle _request;
    platform::Runtime* _frameRuntime = nullptr;
    platform::Runtime::HookId _frameHook = 0;
};

} // namespace bramble

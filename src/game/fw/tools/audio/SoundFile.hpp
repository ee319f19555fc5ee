#pragma once

#include "platform/audio/Mixer.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/core/Timer.hpp"
#include "platform/core/Value.hpp"
#include "platform/net/UrlLoader.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bramble {

class Channel;
class SoundLibrary;

// One sound of the audio engine: a file of the sounds folder, a full address, or an entry of a
// sound library. Plays on the engine's mixer; only the newest playback is addressed by stop,
// volume, pan and mute, while earlier ones run on. Made by the engine (shared ownership).
class SoundFile : public std::enable_shared_from_this<SoundFile> {
public:
    static constexpr const char* TYPE_FILE = "file";
    static constexpr const char* TYPE_URL = "url";
    static constexpr const char* TYPE_LIBRARY = "library";

    using Callback = std::function<void()>;

    // Any type other than "url" and "library" is a file. A library without the compiled-library
    // extension gets it.
    explicit SoundFile(std::string name, std::string type = TYPE_FILE, std::string library = "");
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    void loadSound(Callback onLoaded = {}, Callback onError = {});
    // startTime in milliseconds.
    void playSound(double startTime = 0, int loops = 0, double vol = 1, double pan = 0,
                   Callback onComplete = {});
    void stopSound(bool fadeOut = false);
    // Forgets everything but the name, type, library and channel; a running playback goes on.
    void dispose();

    const std::string& name() const { return _name; }
    const std::string& type() const { return _type; }
    const std::string& library() const { return _library; }
    bool isPlaying() const { return _playing; }
    bool loading() const { return _loading; }
    bool isLoaded() const { return _loaded; }

    double volume() const { return _volume; }
    void setVolume(double volume);
    double panning() const { return _panning; }
    void setPanning(double panning);
    bool mute() const { return _mute; }
    void setMute(bool mute);
    // "" for none.
    const std::string& channel() const { return _channel; }
    void setChannel(std::string channel) { _channel = std::move(channel); }
    // A ready sound of the engine's mixer; the sound counts as loaded.
    void setSound(platform::audio::SoundHandle sound);

private:
    // Volume and pan of the newest playback, as applied.
    struct Transform {
        double volume = 1;
        double pan = 0;
    };
    // A playback asked for while the sound was still loading: it starts when the sound arrives.
    struct Waiting {
        std::uint64_t serial = 0;
        double startMs = 0;
        int loops = 0;
        double volume = 1;
        double pan = 0;
    };

    std::shared_ptr<Channel> channelObject() const;
    std::shared_ptr<SoundLibrary> libraryObject() const;
    void requestLibrary();
    bool buildFromLibrary();
    void loaded(platform::Bytes bytes);
    void failed(const std::string& message);
    std::optional<platform::audio::PlaybackId> start(std::uint64_t serial, double startMs, int loops,
                                                     double volume, double pan);
    void startWaiting();
    void dropWaiting();
    void playbackEnded(std::uint64_t serial);
    void stopNow();
    void applyTransform();
    void fadeStep();
    // The mixer of the newest playback while it is still the engine's, else null.
    platform::audio::Mixer* playbackMixer() const;

    std::string _name;
    std::string _type;
    std::string _library;
    double _volume = 1;
    double _panning = 0;
    bool _mute = false;
    platform::audio::SoundHandle _sound;
    std::optional<platform::audio::PlaybackId> _playback;
    std::weak_ptr<platform::audio::Mixer> _playbackMixer;
    // The newest playback, started or waiting; 0 for none.
    std::uint64_t _playbackSerial = 0;
    std::uint64_t _lastSerial = 0;
    std::vector<Waiting> _waiting;
    std::optional<Transform> _transform;
    std::unique_ptr<platform::Timer> _fadeTimer;
    bool _loading = false;
    bool _loaded = false;
    bool _playing = false;
    std::string _channel;
    Callback _onLoaded;
    Callback _onError;
    Callback _onComplete;
    platform::net::UrlLoader::Handle _load;
};

} // namespace bramble

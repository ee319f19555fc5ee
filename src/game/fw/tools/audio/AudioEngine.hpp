#pragma once

#include "fw/tools/audio/Channel.hpp"
#include "fw/tools/audio/LoadingList.hpp"
#include "fw/tools/audio/Playlist.hpp"
#include "fw/tools/audio/SoundFile.hpp"
#include "fw/tools/audio/SoundLibrary.hpp"
#include "platform/audio/Mixer.hpp"

#include <functional>
#include <memory>
#include <string>

namespace bramble {

// The game's sounds, channels, sound libraries and playlists by name, over one mixer of the
// platform that the runtime's loop polls.
class AudioEngine {
public:
    // The compiled-library extension of our runtime.
    static constexpr const char* LIBRARY_EXTENSION = ".lib";

    using Callback = std::function<void()>;

    AudioEngine() = delete;

    static std::shared_ptr<Channel> createChannel(const std::string& name);
    static std::shared_ptr<Channel> getChannel(const std::string& name);
    static std::shared_ptr<SoundLibrary> createLibrary(const std::string& name);
    // The file a library name stands for: the name, with the library extension when it has none.
    static std::string libraryFileName(const std::string& name);
    // Null for ""; otherwise as createLibrary.
    static std::shared_ptr<SoundLibrary> getLibrary(const std::string& name);
    static std::shared_ptr<LoadingList> createLoadingList();
    static std::shared_ptr<Playlist> createPlaylist(const std::string& name);
    static std::shared_ptr<Playlist> getPlaylist(const std::string& name);

    // The sound of that id (an empty id is the file name, an empty file name the id), created
    // when absent; an existing sound is returned as it is, whatever the other arguments.
    static std::shared_ptr<SoundFile> createSound(const std::string& filename, const std::string& id = "",
                                                  const std::string& type = SoundFile::TYPE_FILE,
                                                  const std::string& library = "");
    // As createSound, but an empty id is the file name less a ".mp3" ending.
    static std::shared_ptr<SoundFile> getSound(const std::string& filename, const std::string& id = "",
                                               const std::string& type = SoundFile::TYPE_FILE,
                                               const std::string& library = "");
    static bool isSoundPlaying(const std::string& id);

    static void loadSound(const std::string& filename, const std::string& id = "",
                          const std::string& type = SoundFile::TYPE_FILE, Callback onLoaded = {},
                          Callback onError = {});
    static void playSound(const std::string& idOrFilename, bool loop = false, double volume = 1,
                          double panning = 0, Callback onComplete = {});
    static void stopSound(const std::string& id, bool fadeOut = false);
    static void stopAll(bool fadeOut = false);

    static void deleteChannel(const std::string& name);
    static void deletePlaylist(const std::string& name);
    static void deleteSound(const std::string& id);

    // The mixer's volume: 0 while muted.
    static double volume();
    static void setVolume(double volume);
    static bool mute();
    static void setMute(bool mute);

    // The engine's mixer, chosen by openMixer at first use unless one was installed.
    static std::shared_ptr<platform::audio::Mixer> mixer();
    static void installMixer(std::shared_ptr<platform::audio::Mixer> mixer);
    // Disposes of everything, forgets the mixer and sets volume and mute back (tests).
    static void reset();

private:
    friend class Channel;
    friend class SoundFile;

    // Without creating.
    static std::shared_ptr<SoundFile> findSound(const std::string& id);
    // Without opening one.
    static std::shared_ptr<platform::audio::Mixer> currentMixer();
};

} // namespace bramble

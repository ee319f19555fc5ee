/*
 * Owns the process-wide tables of sounds, channels, libraries and playlists, together with the one
 * mixer and its volume setting. mixer() opens the output on first use, applies the setting and
 * makes sure the current runtime polls it. For named objects, a create method returns the existing
 * entry or adds one, and a delete method removes the entry and disposes it. reset() disposes
 * everything and releases the mixer last.
 */
#include "fw/tools/audio/AudioEngine.hpp"

#include "platform/audio/OpenMixer.hpp"
#include "platform/core/Runtime.hpp"

#include <map>
#include <utility>

namespace bramble {

namespace {

struct State {
    // First, so that it goes last: the sounds below hold sounds of this mixer.
    std::shared_ptr<platform::audio::Mixer> mixer;
    std::map<std::string, std::shared_ptr<SoundFile>, std::less<>> sounds;
    std::map<std::string, std::shared_ptr<Channel>, std::less<>> channels;
    std::map<std::string, std::shared_ptr<SoundLibrary>, std::less<>> libraries;
    std::map<std::string, std::shared_ptr<Playlist>, std::less<>> playlists;
    // Kept apart from the mixer, so muting or installing another mixer does not lose it.
    double globalVolume = 1;
    bool mute = false;
    // Lives inside the poller: it expires when the runtime that polls the mixer goes.
    std::weak_ptr<char> pollerAlive;
    // May outlive the runtime it points to, so it is compared with the current one before being
    // used.
    platform::Runtime* polledBy = nullptr;
    platform::Runtime::HookId pollerId = 0;
};

State& state()
{
    static State s;
    return s;
}

// The mixer reports playback ends from poll(); the loop of whichever runtime exists calls it.
void ensurePolled()
{
    State& s = state();
    platform::Runtime* runtime = platform::Runtime::current();
    // A live token and the same address mean the poller is already in place. The address alone is
    // not enough, as a new runtime may be created where an old one stood.
    if (!runtime || (!s.pollerAlive.expired() && s.polledBy == runtime))
        return;
    auto token = std::make_shared<char>();
    s.pollerAlive = token;
    s.polledBy = runtime;
    // The lambda owns the token while the state holds only a weak reference, so the token expires
    // when the runtime destroys its pollers. The mixer is read afresh at each poll, and the local
    // pointer keeps it alive if a callback resets the engine.
    s.pollerId = runtime->addPoller([token] {
        if (std::shared_ptr<platform::audio::Mixer> mixer = state().mixer)
            mixer->poll();
    });
}

// Needs a mixer to be present, so callers open or check it first. With a volume of 0.6, muting
// sends 0 and unmuting sends 0.6 again.
void applyMixerSetting()
{
    State& s = state();
    s.mixer->setGlobalVolume(s.mute ? 0.0 : s.globalVolume);
    s.mixer->setGlobalPan(0);
}

} // namespace

std::shared_ptr<platform::audio::Mixer> AudioEngine::mixer()
{
    State& s = state();
    if (!s.mixer) {
        s.mixer = std::shared_ptr<platform::audio::Mixer>(platform::audio::openMixer().mixer);
        applyMixerSetting();
    }
    // Repeated on each call, because the runtime may have been created or replaced since the mixer
    // was opened.
    ensurePolled();
    return s.mixer;
}

// Never opens the output, so the result can be null.
std::shared_ptr<platform::audio::Mixer> AudioEngine::currentMixer()
{
    return state().mixer;
}

void AudioEngine::installMixer(std::shared_ptr<platform::audio::Mixer> mixer)
{
    // Null is accepted: it drops the present mixer, and the next mixer() call opens the default
    // one.
    state().mixer = std::move(mixer);
    if (state().mixer) {
        applyMixerSetting();
        ensurePolled();
    }
}

// All objects are disposed while the tables are still full, then the tables are cleared, and the
// mixer goes after the sounds that depend on it.
void AudioEngine::reset()
{
    State& s = state();
    for (auto& [id, sound] : s.sounds)
        sound->dispose();
    for (auto& [name, channel] : s.channels)
        channel->dispose();
    for (auto& [name, library] : s.libraries)
        library->dispose();
    for (auto& [name, playlist] : s.playlists)
        playlist->dispose();
    s.sounds.clear();
    s.channels.clear();
    s.libraries.clear();
    s.playlists.clear();
    s.globalVolume = 1;
    s.mute = false;
    // The stored runtime is used only if the token is alive and it is still the current one;
    // otherwise its poller is left to go with it.
    if (!s.pollerAlive.expired() && s.polledBy && s.polledBy == platform::Runtime::current())
        s.polledBy->removePoller(s.pollerId);
    s.pollerAlive.reset();
    s.polledBy = nullptr;
    s.mixer.reset();
}

std::shared_ptr<Channel> AudioEngine::createChannel(const std::string& name)
{
    // The lookup adds an empty slot for a new name, filled just below, so repeated calls with one
    // name share one channel.
    auto& slot = state().channels[name];
    if (!slot)
        slot = std::make_shared<Channel>(name);
    return slot;
}

std::shared_ptr<Channel> AudioEngine::getChannel(const std::string& name)
{
    auto& channels = state().channels;
    auto it = channels.find(name);
    return it == channels.end() ? nullptr : it->second;
}

std::string AudioEngine::libraryFileName(const std::string& name)
{
    // Makes a name with and without the extension reach the same table entry.
    return name.find(LIBRARY_EXTENSION) == std::string::npos ? name + LIBRARY_EXTENSION : name;
}

std::shared_ptr<SoundLibrary> AudioEngine::createLibrary(const std::string& name)
{
    const std::string fileName = libraryFileName(name);
    auto& slot = state().libraries[fileName];
    if (!slot)
        slot = std::make_shared<SoundLibrary>(fileName);
    return slot;
}

std::shared_ptr<SoundLibrary> AudioEngine::getLibrary(const std::string& name)
{
    // Unlike getChannel() and getPlaylist(), a missing library is created; only an empty name
    // gives null.
    return name.empty() ? nullptr : createLibrary(name);
}

std::shared_ptr<LoadingList> AudioEngine::createLoadingList()
{
    return std::make_shared<LoadingList>();
}

std::shared_ptr<Playlist> AudioEngine::createPlaylist(const std::string& name)
{
    auto& slot = state().playlists[name];
    if (!slot)
        slot = std::make_shared<Playlist>(name);
    return slot;
}

std::shared_ptr<Playlist> AudioEngine::getPlaylist(const std::string& name)
{
    auto& playlists = state().playlists;
    auto it = playlists.find(name);
    return it == playlists.end() ? nullptr : it->second;
}

std::shared_ptr<SoundFile> AudioEngine::findSound(const std::string& id)
{
    auto& sounds = state().sounds;
    auto it = sounds.find(id);
    return it == sounds.end() ? nullptr : it->second;
}

std::shared_ptr<SoundFile> AudioEngine::createSound(const std::string& filename, const std::string& id,
                                                    const std::string& type, const std::string& library)
{
    // Either name can stand in for the other: file "a.mp3" without an id is stored under "a.mp3",
    // and id "a" without a file uses "a" as its file. If the key exists already, the file name,
    // type and library passed here are ignored.
    const std::string key = id.empty() ? filename : id;
    const std::string name = filename.empty() ? key : filename;
    auto& slot = state().sounds[key];
    if (!slot)
        slot = std::make_shared<SoundFile>(name, type, library);
    return slot;
}

std::shared_ptr<SoundFile> AudioEngine::getSound(const std::string& filename, const std::string& id,
                                                 const std::string& type, const std::string& library)
{
    std::string key = id;
    if (key.empty()) {
        key = filename;
        // Lets callers use the file name or the bare id: "click.mp3" is looked up as "click" and,
        // if absent, created under that key with "click.mp3" as its file.
        if (filename.find(".mp3") != std::string::npos)
            key = filename.substr(0, filename.size() - 4);
    }
    if (auto sound = findSound(key))
        return sound;
    return createSound(filename.empty() ? key : filename, key, type, library);
}

bool AudioEngine::isSoundPlaying(const std::string& id)
{
    auto sound = findSound(id);
    return sound && sound->isPlaying();
}

void AudioEngine::loadSound(const std::string& filename, const std::string& id, const std::string& type,
                            Callback onLoaded, Callback onError)
{
    createSound(filename, id, type)->loadSound(std::move(onLoaded), std::move(onError));
}

void AudioEngine::playSound(const std::string& idOrFilename, bool loop, double volume, double panning,
                            Callback onComplete)
{
    // Held here: a callback below may delete the sound from the table.
    std::shared_ptr<SoundFile> sound = getSound(idOrFilename);
    if (!sound->isLoaded())
        sound->loadSound();
    if (!loop)
        sound->playSound(0, 0, volume, panning, std::move(onComplete));
    else if (!sound->isPlaying())
        sound->playSound(0.1, 2147483647, volume, panning, std::move(onComplete));
}

void AudioEngine::stopSound(const std::string& id, bool fadeOut)
{
    if (auto sound = findSound(id))
        sound->stopSound(fadeOut);
}

void AudioEngine::stopAll(bool fadeOut)
{
    // A copy: stopping runs no callback today, but the table must not change under the loop.
    auto sounds = state().sounds;
    for (auto& [id, sound] : sounds)
        sound->stopSound(fadeOut);
}

void AudioEngine::deleteChannel(const std::string& name)
{
    auto& channels = state().channels;
    if (auto it = channels.find(name); it != channels.end()) {
        // The entry leaves the table before dispose(), so code run from there no longer finds it,
        // and the local pointer keeps the object alive until the end. Playlists and sounds are
        // deleted in the same order.
        std::shared_ptr<Channel> channel = std::move(it->second);
        channels.erase(it);
        channel->dispose();
    }
}

void AudioEngine::deletePlaylist(const std::string& name)
{
    auto& playlists = state().playlists;
    if (auto it = playlists.find(name); it != playlists.end()) {
        std::shared_ptr<Playlist> playlist = std::move(it->second);
        playlists.erase(it);
        playlist->dispose();
    }
}

void AudioEngine::deleteSound(const std::string& id)
{
    auto& sounds = state().sounds;
    if (auto it = sounds.find(id); it != sounds.end()) {
        std::shared_ptr<SoundFile> sound = std::move(it->second);
        sounds.erase(it);
        sound->dispose();
    }
}

double AudioEngine::volume()
{
    // Reads the mixer's value, not the remembered one, and so opens the mixer if needed. While
    // muted, the mixer has been given 0.
    return mixer()->globalVolume();
}

void AudioEngine::setVolume(double volume)
{
    State& s = state();
    s.globalVolume = volume;
    // While muted the value is only remembered: unmuting brings it in.
    mixer();
    applyMixerSetting();
}

bool AudioEngine::mute()
{
    return state().mute;
}

void AudioEngine::setMute(bool mute)
{
    // Set before mixer(), so a mixer opened by that call starts with the right setting; the call
    // after it covers one that was already open.
    state().mute = mute;
    mixer();
    applyMixerSetting();
}

} // namespace bramble

#include "controllers/commands/startUp/CmdLoadSounds.hpp"

#include "controllers/commands/startUp/StartUpStep.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/storage/LocalStorage.hpp"
#include "platform/audio/AudioSession.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace bramble {

namespace {

std::vector<platform::xml::XmlNode> declaredSounds()
{
    return XMLManager::FW_CONFIG.root().child("sounds").children("sound");
}

// A library sound the step can declare: its class in the library is named by the id, so without
// one (or without its library) it can never be found.
bool isUsableLibrarySound(const platform::xml::XmlNode& sound)
{
    return sound.attribute("type") == SoundFile::TYPE_LIBRARY && !sound.attribute("id").empty() &&
           !sound.text().empty();
}

bool isPreloaded(const platform::xml::XmlNode& sound)
{
    return sound.attribute("preloaded") == "true";
}

} // namespace

void CmdLoadSounds::execute()
{
    // Our sounds mix with the player's own music and obey the silent switch.
    platform::audio::AudioSession::setPlaybackMode(platform::audio::AudioSession::AMBIENT);

    const std::vector<platform::xml::XmlNode> sounds = declaredSounds();
    if (sounds.empty()) {
        Log::w("CmdLoadSounds :: the configuration declares no sound: the game stays silent", this);
        handOn();
        return;
    }

    auto preload = AudioEngine::createLoadingList();
    for (const auto& sound : sounds) {
        const std::string id = sound.attribute("id");
        const std::string type = sound.attribute("type");
        const std::string text = sound.text();
        const bool preloaded = isPreloaded(sound);
        if (type == SoundFile::TYPE_LIBRARY) {
            if (!isUsableLibrarySound(sound)) {
                Log::w("CmdLoadSounds :: skipped a library sound without an id or a library: \"" + id + "\"",
                       this);
                continue;
            }
            if (preloaded)
                preload->addSound(id, id, SoundFile::TYPE_LIBRARY, text);
            else
                AudioEngine::createSound(id, id, SoundFile::TYPE_LIBRARY, text);
            continue;
        }
        if (id.empty() && text.empty()) {
            Log::w("CmdLoadSounds :: skipped a sound without an id or a file", this);
            continue;
        }
        const char* kind = type == SoundFile::TYPE_URL ? SoundFile::TYPE_URL : SoundFile::TYPE_FILE;
        if (preloaded)
            preload->addSound(text, id, kind);
        else
            AudioEngine::createSound(text, id, kind);
    }
    // A sound that fails to load counts as loaded here; it stays silent.
    preload->loadList([this, alive = keepAlive()] {
        fillChannels();
        handOn();
    });
}

std::vector<std::string> CmdLoadSounds::preloadedLibraryAddresses()
{
    std::vector<std::string> addresses;
    for (const auto& sound : declaredSounds()) {
        // As execute() declares them: the others are skipped or loaded at their first play.
        if (!isUsableLibrarySound(sound) || !isPreloaded(sound))
            continue;
        std::string address = SoundLibrary::address(AudioEngine::libraryFileName(sound.text()));
        if (std::find(addresses.begin(), addresses.end(), address) == addresses.end())
            addresses.push_back(std::move(address));
    }
    return addresses;
}

void CmdLoadSounds::fillChannels()
{
    for (const auto& sound : declaredSounds()) {
        const std::string channel = sound.attribute("channel");
        if (channel.empty())
            continue;
        const std::string id = sound.attribute("id");
        const std::string key = id.empty() ? sound.text() : id;
        if (key.empty() || (id.empty() && sound.attribute("type") == SoundFile::TYPE_LIBRARY))
            continue; // skipped when declared
        AudioEngine::createChannel(channel)->addSound(key);
    }
    applyStoredMute(KEY_FX, "fx");
    applyStoredMute(KEY_MUSIC, "music");
}

void CmdLoadSounds::applyStoredMute(const char* key, const char* channel)
{
    auto found = AudioEngine::getChannel(channel);
    if (!found)
        return;
    const platform::Value stored = LocalStorage::getInstance().getData(key);
    // A first run has no switch stored: the channel plays.
    if (stored.isNullish())
        return;
    found->setMute(stored.toInt() != 1);
}

void CmdLoadSounds::handOn()
{
    // A list that reported twice must not start the next step twice.
    if (_handedOn)
        return;
    _handedOn = true;
    handOnStartUp(*this, "CMD_LOAD_SOUNDS", "CMD_LOAD_TEXTURES_BASE", EventStartUp::CMD_LOAD_TEXTURES_BASE);
}

} // namespace bramble

/*
 * Keeps a list of sound ids and passes stop, volume and mute on to the engine's sounds behind
 * them. A change reaches sounds that already exist through that list, while a sound started later
 * reads the volume from its channel itself.
 */
#include "fw/tools/audio/Channel.hpp"

#include "fw/tools/audio/AudioEngine.hpp"

#include <algorithm>

namespace bramble {

void Channel::addSound(const std::string& id)
{
    _sounds.push_back(id);
    // getSound creates the sound if it is absent; joining alone changes no volume.
    AudioEngine::getSound(id)->setChannel(_name);
}

void Channel::removeSound(const std::string& id)
{
    _sounds.erase(std::remove(_sounds.begin(), _sounds.end(), id), _sounds.end());
}

void Channel::stopAll(bool fadeOut)
{
    const std::vector<std::string> ids = _sounds;
    for (const std::string& id : ids)
        AudioEngine::stopSound(id, fadeOut);
}

void Channel::setVolume(double volume)
{
    _rememberedVolume = volume;
    // A muted channel stays silent; the new volume comes in when it is unmuted.
    if (!_mute)
        _volume = volume;
    applyToSounds();
}

void Channel::setMute(bool mute)
{
    _mute = mute;
    // With 0.4 remembered, muting gives 0 and unmuting gives 0.4, even if 0.4 was set during the
    // mute.
    _volume = mute ? 0.0 : _rememberedVolume;
    const std::vector<std::string> ids = _sounds;
    for (const std::string& id : ids) {
        if (auto sound = AudioEngine::findSound(id)) {
            sound->setMute(mute);
            sound->setVolume(_volume);
        }
    }
}

void Channel::applyToSounds()
{
    const std::vector<std::string> ids = _sounds;
    for (const std::string& id : ids)
        if (auto sound = AudioEngine::findSound(id))
            sound->setVolume(_volume);
}

void Channel::dispose()
{
    _sounds.clear();
}

} // namespace bramble

/*
 * Applies a sound switch in three steps: channel, store, reply. One key names both the audio
 * channel and the stored choice, and the two subclasses differ only in that key and in the event
 * they answer with.
 */
#include "controllers/commands/settings/CmdSettingsMute.hpp"

#include "controllers/commands/startUp/CmdLoadSounds.hpp"
#include "controllers/events/EventSettings.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/storage/LocalStorage.hpp"

namespace bramble {

void CmdSettingsMute::execute()
{
    CmdVantelBase::execute();
    auto request = event<EventSettings>();
    // Without a request the state is off, so the channel is muted.
    const bool on = request && request->dataValue().asBool(false);
    // The switch says "on" while the channel wants "mute", hence the negation: on gives
    // setMute(false) and stores "1".
    if (auto channel = AudioEngine::getChannel(_channel))
        channel->setMute(!on);
    else
        Log::w(std::string("Warning : CmdSettingsMute -> no channel \"") + _channel + "\"; only the choice is stored",
               this);
    // A store that failed to open ignores this; the channel follows the switch all the same.
    LocalStorage::getInstance().addData(_channel, platform::Value(std::string(on ? "1" : "0")));
    EventSettings reply(_reply, this, on);
    dispatch(reply);
}

CmdSettingsMuteSound::CmdSettingsMuteSound() : CmdSettingsMute(CmdLoadSounds::KEY_FX, EventSettings::SOUND_MUTED) {}

CmdSettingsMuteMusic::CmdSettingsMuteMusic()
    : CmdSettingsMute(CmdLoadSounds::KEY_MUSIC, EventSettings::MUSIC_MUTED)
{
}

} // namespace bramble

/*
 * Carries settings between the pop-up and the bus. A press goes out as a command with a boolean,
 * and the muted and connected notices come back through the listeners to set the pop-up, so a
 * change made elsewhere reaches it too while it is open.
 */
#include "views/mediators/MediatorSettings.hpp"

#include "controllers/events/EventSettings.hpp"
#include "platform/core/Value.hpp"

namespace bramble {

void MediatorSettings::onRegister()
{
    PopupMediator::onRegister();
    const auto& bus = eventDispatcher();
    eventMap().mapListener<EventSettings>(bus, EventSettings::SOUND_MUTED, [this](EventSettings& event) {
        if (auto popup = viewSettings())
            popup->muteSound(event.dataValue().asBool(false));
    });
    eventMap().mapListener<EventSettings>(bus, EventSettings::MUSIC_MUTED, [this](EventSettings& event) {
        if (auto popup = viewSettings())
            popup->muteMusic(event.dataValue().asBool(false));
    });
    eventMap().mapListener<EventSettings>(bus, EventSettings::CONNECTED, [this](EventSettings& event) {
        auto popup = viewSettings();
        if (!popup)
            return;
        const platform::Value& reply = event.dataValue();
        // An auid that is not a string, such as a number, goes through toText, because connect is
        // given text in either case.
        const platform::Value auid = reply.get("auid");
        const platform::Value connected = reply.get("connected");
        popup->connect(auid.isString() ? auid.asString() : auid.toText(), connected.asBool(false));
    });
}

void MediatorSettings::onSignal(const std::string& type, const std::any& data)
{
    PopupMediator::onSignal(type, data);
    // MUTE_SOUND gives CMD_MUTE_SOUND, for example, while a signal that is not listed gives null
    // and sends nothing.
    const char* request = type == ViewSettings::CONNECT      ? EventSettings::CMD_CONNECT
                          : type == ViewSettings::MUTE_SOUND ? EventSettings::CMD_MUTE_SOUND
                          : type == ViewSettings::MUTE_MUSIC ? EventSettings::CMD_MUTE_MUSIC
                                                             : nullptr;
    if (!request)
        return;
    const auto* value = std::any_cast<platform::Value>(&data);
    // A missing payload, or one that is not a platform Value, is sent as false and does not stop
    // the request.
    EventSettings event(request, this, value && value->asBool(false));
    dispatch(event);
}

} // namespace bramble

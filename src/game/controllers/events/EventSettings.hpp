#pragma once

#include "consts/NamedConst.hpp"
#include "controllers/events/PayloadEvent.hpp"

#include <array>
#include <span>

// X(constant, type text)
#define BRAMBLE_EVENT_SETTINGS_TYPES(X)                                                                      \
    X(CMD_CONNECT, "EventSettings.CONNECT")                                                                  \
    X(CMD_MUTE_SOUND, "EventSettings.MUTE_SOUND")                                                            \
    X(CMD_MUTE_MUSIC, "EventSettings.MUTE_MUSIC")                                                            \
    X(CONNECTED, "EventSettings.CONNECTED")                                                                  \
    X(SOUND_MUTED, "EventSettings.SOUND_MUTED")                                                              \
    X(MUSIC_MUTED, "EventSettings.MUSIC_MUTED")

namespace bramble {

// The settings pop-up's requests and their answers, each with a flag or, for a connection, a plain
// object with the account id and the flag. The three requests carry no "CMD_" in their texts.
class EventSettings : public PayloadEvent<EventSettings> {
public:
    BRAMBLE_EVENT_SETTINGS_TYPES(BRAMBLE_NAMED_CONST)

    using PayloadEvent::PayloadEvent;

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types =
        std::to_array<NamedConst>({BRAMBLE_EVENT_SETTINGS_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_SETTINGS_TYPES

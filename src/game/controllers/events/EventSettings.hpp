#pragma once

#include "consts/NamedConst.hpp"
#include "orvix/events/EventBasic.hpp"
#include "platform/core/Value.hpp"

#include <array>
#include <memory>
#include <span>
#include <string>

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
class EventSettings : public EventBasic {
public:
    BRAMBLE_EVENT_SETTINGS_TYPES(BRAMBLE_NAMED_CONST)

    EventSettings(std::string type, ObjectRef sender, platform::Value data, bool bubbles = false,
                  bool cancelable = false);

    // The payload; null when there is none.
    const platform::Value& dataValue() const;
    void setDataValue(platform::Value data) { setData(std::move(data)); }

    std::shared_ptr<platform::Event> clone() const override;
    std::string_view packageName() const override { return "controllers.events"; }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types =
        std::to_array<NamedConst>({BRAMBLE_EVENT_SETTINGS_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_SETTINGS_TYPES

#pragma once

#include "consts/NamedConst.hpp"
#include "models/vos/VOSocial.hpp"
#include "orvix/events/EventBasic.hpp"

#include <array>
#include <memory>
#include <span>
#include <string>

// X(constant, type text)
#define BRAMBLE_EVENT_SOCIAL_TYPES(X)                                                                        \
    X(CMD_SHARE, "EventSocial.CMD_SHARE")                                                                    \
    X(CMD_INVITE, "EventSocial.CMD_INVITE")

namespace bramble {

// Requests to post a story or send an invitation; the event's data holds what to post or send.
class EventSocial : public EventBasic {
public:
    BRAMBLE_EVENT_SOCIAL_TYPES(BRAMBLE_NAMED_CONST)

    EventSocial(std::string type, ObjectRef sender, std::shared_ptr<VOSocial> social = nullptr,
                bool bubbles = false, bool cancelable = false);

    std::shared_ptr<VOSocial> social() const { return dataAs<VOSocial>(); }
    void setSocial(std::shared_ptr<VOSocial> social) { setData(std::move(social)); }

    std::shared_ptr<platform::Event> clone() const override;
    std::string_view packageName() const override { return "controllers.events"; }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_SOCIAL_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_SOCIAL_TYPES

#pragma once

#include "consts/NamedConst.hpp"
#include "controllers/events/RecordEvent.hpp"
#include "models/vos/VOSocial.hpp"

#include <array>
#include <memory>
#include <span>
#include <utility>

// X(constant, type text)
#define BRAMBLE_EVENT_SOCIAL_TYPES(X)                                                                        \
    X(CMD_SHARE, "EventSocial.CMD_SHARE")                                                                    \
    X(CMD_INVITE, "EventSocial.CMD_INVITE")

namespace bramble {

// Requests to post a story or send an invitation; the event's data holds what to post or send.
class EventSocial : public RecordEvent<EventSocial, VOSocial> {
public:
    BRAMBLE_EVENT_SOCIAL_TYPES(BRAMBLE_NAMED_CONST)

    using RecordEvent::RecordEvent;

    std::shared_ptr<VOSocial> social() const { return record(); }
    void setSocial(std::shared_ptr<VOSocial> social) { setRecord(std::move(social)); }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_SOCIAL_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_SOCIAL_TYPES

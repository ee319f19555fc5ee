#pragma once

#include "consts/NamedConst.hpp"
#include "controllers/events/PayloadEvent.hpp"

#include <array>
#include <span>

// X(constant, type text)
#define BRAMBLE_EVENT_TICKET_TYPES(X)                                                                        \
    X(CMD_BUY, "EventTicket.CMD_BUY")                                                                        \
    X(CMD_LOOK_PUB, "EventTicket.CMD_LOOK_PUB")

namespace bramble {

// Ticket requests: buy tickets, or watch a video for them. No payload is used.
class EventTicket : public PayloadEvent<EventTicket> {
public:
    BRAMBLE_EVENT_TICKET_TYPES(BRAMBLE_NAMED_CONST)

    using PayloadEvent::PayloadEvent;

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_TICKET_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_TICKET_TYPES

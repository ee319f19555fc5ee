#pragma once

#include "consts/NamedConst.hpp"
#include "orvix/events/EventBasic.hpp"
#include "platform/core/Value.hpp"

#include <array>
#include <memory>
#include <span>
#include <string>

// X(constant, type text)
#define BRAMBLE_EVENT_TICKET_TYPES(X)                                                                        \
    X(CMD_BUY, "EventTicket.CMD_BUY")                                                                        \
    X(CMD_LOOK_PUB, "EventTicket.CMD_LOOK_PUB")

namespace bramble {

// Ticket requests: buy tickets, or watch a video for them. No payload is used.
class EventTicket : public EventBasic {
public:
    BRAMBLE_EVENT_TICKET_TYPES(BRAMBLE_NAMED_CONST)

    EventTicket(std::string type, ObjectRef sender, platform::Value data = nullptr, bool bubbles = false,
                bool cancelable = false);

    // The payload; null when there is none.
    const platform::Value& dataValue() const;
    void setDataValue(platform::Value data) { setData(std::move(data)); }

    std::shared_ptr<platform::Event> clone() const override;
    std::string_view packageName() const override { return "controllers.events"; }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_TICKET_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_TICKET_TYPES

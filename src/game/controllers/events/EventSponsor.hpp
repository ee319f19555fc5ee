/*
 * Defines the event that carries one sponsor, for both requests and the notices that answer them.
 * A single macro list produces the type constants and the lookup table, while RecordEvent stores
 * the sponsor as the event's data.
 */
#pragma once

#include "consts/NamedConst.hpp"
#include "controllers/events/RecordEvent.hpp"
#include "models/vos/VOSponsor.hpp"

#include <array>
#include <memory>
#include <span>
#include <utility>

// X(constant, type text)
#define BRAMBLE_EVENT_SPONSOR_TYPES(X)                                                                       \
    X(CMD_UPDATE, "EventSponsor.CMD_UPDATE")                                                                 \
    X(CMD_UNLOCK, "EventSponsor.CMD_UNLOCK")                                                                 \
    X(UPDATED, "EventSponsor.UPDATED")                                                                       \
    X(UNLOCKED, "EventSponsor.UNLOCKED")

namespace bramble {

// Requests and notices about one sponsor, the event's data.
class EventSponsor : public RecordEvent<EventSponsor, VOSponsor> {
public:
    BRAMBLE_EVENT_SPONSOR_TYPES(BRAMBLE_NAMED_CONST)

    using RecordEvent::RecordEvent;

    // Null when the event was built without a sponsor or its data is now something else, so check
    // before use.
    std::shared_ptr<VOSponsor> sponsor() const { return record(); }
    // Points this event at another record; clones made earlier keep the old one.
    void setSponsor(std::shared_ptr<VOSponsor> sponsor) { setRecord(std::move(sponsor)); }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types =
        std::to_array<NamedConst>({BRAMBLE_EVENT_SPONSOR_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_SPONSOR_TYPES

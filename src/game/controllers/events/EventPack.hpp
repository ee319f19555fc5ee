#pragma once

#include "consts/NamedConst.hpp"
#include "controllers/events/RecordEvent.hpp"
#include "models/vos/VOPack.hpp"

#include <array>
#include <memory>
#include <span>
#include <utility>

// X(constant, type text)
#define BRAMBLE_EVENT_PACK_TYPES(X)                                                                          \
    X(CMD_BUY, "EventPack.CMD_BUY")                                                                          \
    X(CMD_GET_EURO_PRICE, "EventPack.CMD_GET_EURO_PRICE")

namespace bramble {

// Currency-pack requests: buy a pack, and report the revenue of one just bought. The pack is
// the event's data.
class EventPack : public RecordEvent<EventPack, VOPack> {
public:
    BRAMBLE_EVENT_PACK_TYPES(BRAMBLE_NAMED_CONST)

    using RecordEvent::RecordEvent;

    std::shared_ptr<VOPack> pack() const { return record(); }
    void setPack(std::shared_ptr<VOPack> pack) { setRecord(std::move(pack)); }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_PACK_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_PACK_TYPES

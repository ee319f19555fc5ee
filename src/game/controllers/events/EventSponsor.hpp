#pragma once

#include "consts/NamedConst.hpp"
#include "models/vos/VOSponsor.hpp"
#include "orvix/events/EventBasic.hpp"

#include <array>
#include <memory>
#include <span>
#include <string>

// X(constant, type text)
#define BRAMBLE_EVENT_SPONSOR_TYPES(X)                                                                       \
    X(CMD_UPDATE, "EventSponsor.CMD_UPDATE")                                                                 \
    X(CMD_UNLOCK, "EventSponsor.CMD_UNLOCK")                                                                 \
    X(UPDATED, "EventSponsor.UPDATED")                                                                       \
    X(UNLOCKED, "EventSponsor.UNLOCKED")

namespace bramble {

// Requests and notices about one sponsor, the event's data.
class EventSponsor : public EventBasic {
public:
    BRAMBLE_EVENT_SPONSOR_TYPES(BRAMBLE_NAMED_CONST)

    EventSponsor(std::string type, ObjectRef sender, std::shared_ptr<VOSponsor> sponsor = nullptr,
                 bool bubbles = false, bool cancelable = false);

    std::shared_ptr<VOSponsor> sponsor() const { return dataAs<VOSponsor>(); }
    void setSponsor(std::shared_ptr<VOSponsor> sponsor) { setData(std::move(sponsor)); }

    std::shared_ptr<platform::Event> clone() const override;
    std::string_view packageName() const override { return "controllers.events"; }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types =
        std::to_array<NamedConst>({BRAMBLE_EVENT_SPONSOR_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_SPONSOR_TYPES

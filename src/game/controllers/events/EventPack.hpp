#pragma once

#include "consts/NamedConst.hpp"
#include "models/vos/VOPack.hpp"
#include "orvix/events/EventBasic.hpp"

#include <array>
#include <memory>
#include <span>
#include <string>

// X(constant, type text)
#define BRAMBLE_EVENT_PACK_TYPES(X)                                                                          \
    X(CMD_BUY, "EventPack.CMD_BUY")                                                                          \
    X(CMD_GET_EURO_PRICE, "EventPack.CMD_GET_EURO_PRICE")

namespace bramble {

// Currency-pack requests: buy a pack, and report the revenue of one just bought. The pack is
// the event's data.
class EventPack : public EventBasic {
public:
    BRAMBLE_EVENT_PACK_TYPES(BRAMBLE_NAMED_CONST)

    EventPack(std::string type, ObjectRef sender, std::shared_ptr<VOPack> pack = nullptr,
              bool bubbles = false, bool cancelable = false);

    std::shared_ptr<VOPack> pack() const { return dataAs<VOPack>(); }
    void setPack(std::shared_ptr<VOPack> pack) { setData(std::move(pack)); }

    std::shared_ptr<platform::Event> clone() const override;
    std::string_view packageName() const override { return "controllers.events"; }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_PACK_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_PACK_TYPES

#pragma once

#include "consts/NamedConst.hpp"
#include "controllers/events/PurchaseEvent.hpp"
#include "models/vos/VOAnimalItem.hpp"

#include <array>
#include <memory>
#include <span>

// X(constant, type text)
#define BRAMBLE_EVENT_ANIMAL_ITEM_TYPES(X)                                                                   \
    X(CMD_BUY, "EventAnimalItem.CMD_BUY")                                                                    \
    X(CMD_DELIVERY, "EventAnimalItem.CMD_DELIVERY")                                                          \
    X(CMD_EQUIP, "EventAnimalItem.CMD_EQUIP")                                                                \
    X(CMD_UNEQUIP, "EventAnimalItem.CMD_UNEQUIP")                                                            \
    X(CMD_UPDATE, "EventAnimalItem.CMD_UPDATE")                                                              \
    X(UPDATED, "EventAnimalItem.UPDATED")                                                                    \
    X(DELIVERED, "EventAnimalItem.DELIVERED")                                                                \
    X(EQUIPPED, "EventAnimalItem.EQUIPPED")                                                                  \
    X(UNEQUIPPED, "EventAnimalItem.UNEQUIPPED")

namespace bramble {

// Requests and notices about one item. The item is the event's data; the currency of a
// purchase travels beside it ("none" unless given).
class EventAnimalItem : public PurchaseEvent<EventAnimalItem, VOAnimalItem> {
public:
    BRAMBLE_EVENT_ANIMAL_ITEM_TYPES(BRAMBLE_NAMED_CONST)

    using PurchaseEvent::PurchaseEvent;

    std::shared_ptr<VOAnimalItem> animalItem() const { return record(); }
    void setAnimalItem(std::shared_ptr<VOAnimalItem> animalItem) { setRecord(std::move(animalItem)); }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types =
        std::to_array<NamedConst>({BRAMBLE_EVENT_ANIMAL_ITEM_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_ANIMAL_ITEM_TYPES

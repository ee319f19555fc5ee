#pragma once

#include "consts/MoneysList.hpp"
#include "consts/NamedConst.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "orvix/events/EventBasic.hpp"

#include <array>
#include <memory>
#include <span>
#include <string>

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
class EventAnimalItem : public EventBasic {
public:
    BRAMBLE_EVENT_ANIMAL_ITEM_TYPES(BRAMBLE_NAMED_CONST)

    EventAnimalItem(std::string type, ObjectRef sender, std::shared_ptr<VOAnimalItem> animalItem = nullptr,
                    std::string moneyType = MoneysList::NONE, bool bubbles = false, bool cancelable = false);

    std::shared_ptr<VOAnimalItem> animalItem() const { return dataAs<VOAnimalItem>(); }
    void setAnimalItem(std::shared_ptr<VOAnimalItem> animalItem) { setData(std::move(animalItem)); }

    // "none", "soft" or "hard".
    const std::string& moneyType() const { return _moneyType; }
    void setMoneyType(std::string moneyType) { _moneyType = std::move(moneyType); }

    std::shared_ptr<platform::Event> clone() const override;
    std::string_view packageName() const override { return "controllers.events"; }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types =
        std::to_array<NamedConst>({BRAMBLE_EVENT_ANIMAL_ITEM_TYPES(BRAMBLE_NAMED_ROW)});

    std::string _moneyType;
};

} // namespace bramble

#undef BRAMBLE_EVENT_ANIMAL_ITEM_TYPES

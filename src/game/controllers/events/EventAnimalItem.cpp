/*
 * Builds an event that carries one animal item as its data and the purchase currency in a field
 * beside it.
 */
#include "controllers/events/EventAnimalItem.hpp"

namespace bramble {

EventAnimalItem::EventAnimalItem(std::string type, ObjectRef sender, std::shared_ptr<VOAnimalItem> animalItem,
                                 std::string moneyType, bool bubbles, bool cancelable)
    : EventBasic(std::move(type), sender, std::move(animalItem), bubbles, cancelable),
      _moneyType(std::move(moneyType))
{
}

std::shared_ptr<platform::Event> EventAnimalItem::clone() const
{
    // The copy keeps the currency and refers to the same item record.
    return std::make_shared<EventAnimalItem>(*this);
}

} // namespace bramble

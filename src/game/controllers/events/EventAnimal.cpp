/*
 * Builds an event that carries one animal as its data and the purchase currency in a field beside
 * it.
 */
#include "controllers/events/EventAnimal.hpp"

namespace bramble {

EventAnimal::EventAnimal(std::string type, ObjectRef sender, std::shared_ptr<VOAnimal> animal,
                         std::string moneyType, bool bubbles, bool cancelable)
    : EventBasic(std::move(type), sender, std::move(animal), bubbles, cancelable),
      _moneyType(std::move(moneyType))
{
}

std::shared_ptr<platform::Event> EventAnimal::clone() const
{
    // The copy takes the currency along and points at the same VOAnimal.
    return std::make_shared<EventAnimal>(*this);
}

} // namespace bramble

/*
 * Builds and copies the event handed to gesture callbacks; a clone keeps its own state and numbers
 * but points at the same manager.
 */
#include "gestures/events/GestureEvent.hpp"

#include <utility>

namespace bramble {

GestureEvent::GestureEvent(std::string type, GestureManager* manager, std::string initialState)
    : platform::Event(std::move(type)), gm(manager), state(std::move(initialState))
{
}

std::shared_ptr<platform::Event> GestureEvent::clone() const
{
    return std::make_shared<GestureEvent>(*this);
}

} // namespace bramble

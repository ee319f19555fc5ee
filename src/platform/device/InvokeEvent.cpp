/*
 * Settles the argument list once, at construction, so that listeners and clones can rely on its
 * shape.
 */
#include "platform/device/InvokeEvent.hpp"

namespace platform::device {

InvokeEvent::InvokeEvent(Value arguments)
    : Event(INVOKE), _arguments(arguments.isArray() ? std::move(arguments) : Value::array())
{
}

std::shared_ptr<Event> InvokeEvent::clone() const
{
    return std::make_shared<InvokeEvent>(*this);
}

} // namespace platform::device

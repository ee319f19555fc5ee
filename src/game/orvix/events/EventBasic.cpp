/*
 * Carries the sender and payload alongside the platform event, and leaves its text form to
 * Stringifier.
 */
#include "orvix/events/EventBasic.hpp"

#include "fw/tools/log/Stringifier.hpp"

namespace bramble {

EventBasic::EventBasic(std::string type, ObjectRef sender, std::any data, bool bubbles, bool cancelable)
    : platform::Event(std::move(type), bubbles, cancelable), _sender(sender), _data(std::move(data))
{
}

std::shared_ptr<platform::Event> EventBasic::clone() const
{
    // Builds a plain EventBasic, so a subclass has to override this to keep its own type.
    return std::make_shared<EventBasic>(type(), _sender, _data, bubbles(), cancelable());
}

std::string EventBasic::toString() const { return Stringifier::process(this); }

} // namespace bramble

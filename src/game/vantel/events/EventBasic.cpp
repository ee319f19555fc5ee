/*
 * Adds a speaker reference and a free data value to the platform event, and rebuilds all of it in
 * clone().
 */
#include "vantel/events/EventBasic.hpp"

#include "fw/tools/log/Stringifier.hpp"

namespace bramble::vantel {

EventBasic::EventBasic(std::string type, ObjectRef realTarget, std::any data, bool bubbles)
    : platform::Event(std::move(type), bubbles), _realTarget(realTarget), _data(std::move(data))
{
}

std::shared_ptr<platform::Event> EventBasic::clone() const
{
    // Copying a std::any copies the value it holds, so both events see one object only when that
    // value is a pointer to it.
    return std::make_shared<EventBasic>(type(), _realTarget, _data, bubbles());
}

std::string EventBasic::toString() const
{
    return Stringifier::process(this);
}

} // namespace bramble::vantel

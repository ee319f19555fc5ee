/*
 * Cloning through the copy constructor keeps the passed time and the derived type.
 */
#include "platform/display/EnterFrameEvent.hpp"

namespace platform::display {

std::shared_ptr<Event> EnterFrameEvent::clone() const
{
    return std::make_shared<EnterFrameEvent>(*this);
}

} // namespace platform::display

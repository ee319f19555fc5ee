#include "platform/mvc/Command.hpp"

#include <stdexcept>

namespace platform::mvc {

bool Command::dispatch(Event& event)
{
    return _eventDispatcher ? _eventDispatcher->dispatchEvent(event) : false;
}

Injector& Command::injector() const
{
    if (!_injector)
        throw std::logic_error("Command: no injector before the command map has set the command up");
    return *_injector;
}

void Command::setContext(std::shared_ptr<EventDispatcher> eventDispatcher, std::shared_ptr<Injector> injector,
                         std::shared_ptr<Event> event)
{
    _eventDispatcher = std::move(eventDispatcher);
    _injector = std::move(injector);
    _event = std::move(event);
}

} // namespace platform::mvc

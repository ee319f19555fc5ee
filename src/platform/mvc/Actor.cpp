#include "platform/mvc/Actor.hpp"

namespace platform::mvc {

void Actor::inject(Injector& injector)
{
    if (injector.hasMapping<EventDispatcher>())
        _eventDispatcher = injector.getInstance<EventDispatcher>();
}

bool Actor::dispatch(Event& event)
{
    auto eventDispatcher = _eventDispatcher.lock();
    return eventDispatcher ? eventDispatcher->dispatchEvent(event) : false;
}

} // namespace platform::mvc

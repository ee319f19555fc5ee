/*
 * Holds what the mediator map hands a mediator through setContext(); until then dispatch() answers
 * false while injector() throws.
 */
#include "platform/mvc/Mediator.hpp"

#include <stdexcept>

namespace platform::mvc {

bool Mediator::dispatch(Event& event)
{
    // False can mean that there is no bus as well as being the answer of dispatchEvent().
    return _eventDispatcher ? _eventDispatcher->dispatchEvent(event) : false;
}

Injector& Mediator::injector() const
{
    if (!_injector)
        throw std::logic_error("Mediator: no injector before the mediator map has set the mediator up");
    return *_injector;
}

void Mediator::setContext(const std::shared_ptr<display::DisplayObject>& view,
                          std::shared_ptr<EventDispatcher> eventDispatcher,
                          std::shared_ptr<Injector> injector)
{
    _view = view;
    _eventDispatcher = std::move(eventDispatcher);
    _injector = std::move(injector);
}

} // namespace platform::mvc

#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/mvc/EventMap.hpp"
#include "platform/mvc/Injector.hpp"

#include <memory>

namespace platform::mvc {

// Base of the mediators the mediator map attaches to views on the stage. onRegister() runs once
// the mediator is set up and findable in the map; onRemove() when its view has left the stage,
// after which the listeners of eventMap() are removed.
//
// The view is held weakly (the context's own view owns the context, and so its mediator):
// viewComponent() is null once the view is gone.
class Mediator : public std::enable_shared_from_this<Mediator> {
public:
    Mediator() = default;
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;
    virtual ~Mediator() = default;

    virtual void onRegister() {}
    virtual void onRemove() {}

    std::shared_ptr<display::DisplayObject> viewComponent() const { return _view.lock(); }
    // The view as the class or contract it was mapped with (or any other it implements); null
    // when it is not one or is gone.
    template <class T> std::shared_ptr<T> viewComponentAs() const
    {
        return std::dynamic_pointer_cast<T>(_view.lock());
    }

    EventMap& eventMap() { return _eventMap; }

    bool dispatch(Event& event);
    const std::shared_ptr<EventDispatcher>& eventDispatcher() const { return _eventDispatcher; }
    // Using it before the mediator has a context is a programming error (std::logic_error).
    Injector& injector() const;

    // What the mediator map gives a mediator before onRegister(); tests and hand-made ones too.
    void setContext(const std::shared_ptr<display::DisplayObject>& view,
                    std::shared_ptr<EventDispatcher> eventDispatcher, std::shared_ptr<Injector> injector);

private:
    std::weak_ptr<display::DisplayObject> _view;
    std::shared_ptr<EventDispatcher> _eventDispatcher;
    std::shared_ptr<Injector> _injector;
    EventMap _eventMap;
};

} // namespace platform::mvc

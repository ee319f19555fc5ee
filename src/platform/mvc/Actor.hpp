#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/mvc/Injector.hpp"

#include <memory>

namespace platform::mvc {

// Base of the models: single instances of the injector that send and hear events on the
// context's bus. The injector calls inject() once, right after making the instance; a model
// that overrides it to take its own dependencies calls the base first.
//
// The bus is held weakly (the injector that owns the model belongs to the context that owns the
// bus): once it is gone, dispatch does nothing.
class Actor {
public:
    Actor() = default;
    virtual ~Actor() = default;

    // Takes the bus mapped under platform::EventDispatcher, when there is one.
    virtual void inject(Injector& injector);

    bool dispatch(Event& event);
    std::shared_ptr<EventDispatcher> eventDispatcher() const { return _eventDispatcher.lock(); }
    void setEventDispatcher(const std::shared_ptr<EventDispatcher>& eventDispatcher)
    {
        _eventDispatcher = eventDispatcher;
    }

private:
    std::weak_ptr<EventDispatcher> _eventDispatcher;
};

} // namespace platform::mvc

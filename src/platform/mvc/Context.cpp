/*
 * Ties one context together: the bus and the injector are made first and then handed to both maps,
 * so these work on the same pair. Start-up runs at once or waits for the view to reach the stage,
 * and _autoStarted, set before startup() runs, keeps checkAutoStartup() to a single start. The
 * waiting listener points back at the context, so it comes off the view on arrival or destruction.
 */
#include "platform/mvc/Context.hpp"

#include "platform/display/DisplayObject.hpp"

namespace platform::mvc {

Context::Context(const std::shared_ptr<display::DisplayObjectContainer>& contextView, bool autoStartup)
    : _contextView(contextView), _autoStartup(autoStartup),
      _eventDispatcher(std::make_shared<EventDispatcher>()), _injector(std::make_shared<Injector>()),
      _commandMap(std::make_unique<CommandMap>(_eventDispatcher, _injector)),
      _mediatorMap(std::make_unique<MediatorMap>(contextView, _eventDispatcher, _injector))
{
    _injector->mapValue<EventDispatcher>(_eventDispatcher);
}

Context::~Context()
{
    stopWaitingForStage();
}

void Context::startup()
{
    Event complete(STARTUP_COMPLETE);
    _eventDispatcher->dispatchEvent(complete);
}

void Context::checkAutoStartup()
{
    auto view = _contextView.lock();
    if (!_autoStartup || _autoStarted || !view)
        return;
    if (view->stage()) {
        _autoStarted = true;
        startup();
        return;
    }
    // A second call while still waiting must not add another listener.
    if (_onAddedToStage)
        return;
    _onAddedToStage = EventListener([this](Event& event) {
        // The context view's own arrival, not that of an object inside it.
        if (event.target() != event.currentTarget())
            return;
        stopWaitingForStage();
        if (_autoStarted)
            return;
        _autoStarted = true;
        startup();
    });
    view->addEventListener(display::DisplayObject::ADDED_TO_STAGE, _onAddedToStage);
}

void Context::stopWaitingForStage()
{
    if (!_onAddedToStage)
        return;
    if (auto view = _contextView.lock())
        view->removeEventListener(display::DisplayObject::ADDED_TO_STAGE, _onAddedToStage);
    _onAddedToStage = EventListener();
}

} // namespace platform::mvc

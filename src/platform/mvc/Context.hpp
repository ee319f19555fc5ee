#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/EventListener.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/mvc/CommandMap.hpp"
#include "platform/mvc/Injector.hpp"
#include "platform/mvc/MediatorMap.hpp"

#include <memory>
#include <type_traits>
#include <utility>

namespace platform::mvc {

// One MVC context: the event bus, the injector, the command map and the mediator map, around a
// context view. The bus is a plain dispatcher and synchronous: dispatch() runs the mapped
// commands and every listener before it returns. The injector has the bus mapped under
// platform::EventDispatcher, which is how actors find it.
//
// The context view owns the context as a rule, so the context holds it weakly. Subclasses wire
// the game in startup(), which runs once the view is on the stage when auto start is on. Since
// an override cannot run from a base constructor, make contexts with create(): it starts the
// context at once when the view is on the stage already, and otherwise when it arrives there.
class Context {
public:
    // Sent on the bus when the base start-up has run.
    static constexpr const char* STARTUP_COMPLETE = "startupComplete";

    template <class C, class... Args> static std::unique_ptr<C> create(Args&&... args)
    {
        static_assert(std::is_base_of_v<Context, C>, "create() makes contexts");
        auto context = std::make_unique<C>(std::forward<Args>(args)...);
        context->checkAutoStartup();
        return context;
    }

    explicit Context(const std::shared_ptr<display::DisplayObjectContainer>& contextView = nullptr,
                     bool autoStartup = true);
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The start-up hook. The base sends STARTUP_COMPLETE; an override calls it when it is done.
    virtual void startup();

    // With auto start on and a view, starts now when the view is on the stage, else on its
    // "addedToStage"; once either way. create() calls it.
    void checkAutoStartup();

    bool dispatch(Event& event) { return _eventDispatcher->dispatchEvent(event); }

    const std::shared_ptr<EventDispatcher>& eventDispatcher() const { return _eventDispatcher; }
    Injector& injector() const { return *_injector; }
    const std::shared_ptr<Injector>& sharedInjector() const { return _injector; }
    CommandMap& commandMap() const { return *_commandMap; }
    MediatorMap& mediatorMap() const { return *_mediatorMap; }
    std::shared_ptr<display::DisplayObjectContainer> contextView() const { return _contextView.lock(); }
    bool autoStartup() const { return _autoStartup; }

private:
    void stopWaitingForStage();

    std::weak_ptr<display::DisplayObjectContainer> _contextView;
    bool _autoStartup;
    bool _autoStarted = false;
    EventListener _onAddedToStage;
    std::shared_ptr<EventDispatcher> _eventDispatcher;
    std::shared_ptr<Injector> _injector;
    std::unique_ptr<CommandMap> _commandMap;
    // Last: its mediators are removed first, while the rest still stands.
    std::unique_ptr<MediatorMap> _mediatorMap;
};

} // namespace platform::mvc

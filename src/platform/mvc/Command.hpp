#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/mvc/Injector.hpp"

#include <memory>

namespace platform::mvc {

// Base of the commands the command map runs: one new command per mapped event, given the
// context's bus, its injector and the event, then executed once and dropped. A command that
// hands out a callback captures keepAlive() in it, so it lives until the callback has run:
//
//     loader.load(name, [this, alive = keepAlive()] { buildView(); });
//
// The event a command gets is a clone of the one dispatched (same class and payload), since the
// sender's event is gone once the dispatch returns and a command may read it later.
class Command : public std::enable_shared_from_this<Command> {
public:
    Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    virtual ~Command() = default;

    // The command's work; the base does nothing.
    virtual void execute() {}

    // Runs the mapped commands and the listeners of the bus before it returns.
    bool dispatch(Event& event);

    const std::shared_ptr<EventDispatcher>& eventDispatcher() const { return _eventDispatcher; }
    // Using it before the command has a context is a programming error (std::logic_error).
    Injector& injector() const;

    // The event that made the command; null for a command built by hand.
    const std::shared_ptr<Event>& event() const { return _event; }
    // The event as E; null when it is not one.
    template <class E> std::shared_ptr<E> event() const { return std::dynamic_pointer_cast<E>(_event); }

    std::shared_ptr<Command> keepAlive() { return shared_from_this(); }

    // What the command map gives a command before execute(); tests and hand-made commands too.
    void setContext(std::shared_ptr<EventDispatcher> eventDispatcher, std::shared_ptr<Injector> injector,
                    std::shared_ptr<Event> event = nullptr);

private:
    std::shared_ptr<EventDispatcher> _eventDispatcher;
    std::shared_ptr<Injector> _injector;
    std::shared_ptr<Event> _event;
};

} // namespace platform::mvc

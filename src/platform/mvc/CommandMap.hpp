#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/EventListener.hpp"
#include "platform/mvc/Command.hpp"
#include "platform/mvc/Injector.hpp"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace platform::mvc {

// Turns bus events into commands. A row is (type text, event class, command class): for each
// event of that type whose dynamic class is exactly the row's event class (a subclass does not
// count), a new command is made, given the bus, the injector and the event, executed and
// dropped. Rows of one type run in the order they were mapped, inside the dispatch and before
// the bus's other listeners of that type. A one-shot row is removed just before its command
// executes, so a command that dispatches its own type again, or the next step of a chain,
// never runs it twice.
class CommandMap {
public:
    using Factory = std::function<std::shared_ptr<Command>()>;
    // Hears each command the map makes, once the command has its event and just before it
    // executes: the row's type text and event class, and the command. Answering false holds the
    // execute back, so a check can run every row of a real wiring without the rows' work.
    using Observer = std::function<bool(const std::string& type, std::type_index eventClass,
                                        const std::shared_ptr<Command>& command)>;

    // The priority of the commands on the bus: above every listener the game adds.
    static constexpr int PRIORITY = 1'000'000;

    CommandMap(std::shared_ptr<EventDispatcher> eventDispatcher, std::shared_ptr<Injector> injector);
    ~CommandMap();
    CommandMap(const CommandMap&) = delete;
    CommandMap& operator=(const CommandMap&) = delete;

    // Mapping a row that exists, or one without a factory, is a programming error (std::logic_error).
    template <class Cmd, class Ev> void mapEvent(const std::string& type, bool oneShot = false)
    {
        static_assert(std::is_default_constructible_v<Cmd>,
                      "mapEvent<Cmd, Ev>() needs Cmd(); pass a factory");
        mapEvent<Cmd, Ev>(
            type, [] { return std::make_shared<Cmd>(); }, oneShot);
    }
    template <class Cmd, class Ev>
    void mapEvent(const std::string& type, std::function<std::shared_ptr<Cmd>()> factory,
                  bool oneShot = false)
    {
        static_assert(std::is_base_of_v<Command, Cmd>, "a command derives from platform::mvc::Command");
        static_assert(std::is_base_of_v<Event, Ev>, "an event class derives from platform::Event");
        mapEvent(type, typeid(Ev), typeid(Cmd), factory ? Factory(std::move(factory)) : Factory(), oneShot);
    }
    void mapEvent(const std::string& type, std::type_index eventClass, std::type_index commandClass,
                  Factory factory, bool oneShot = false);

    template <class Cmd, class Ev> void unmapEvent(const std::string& type)
    {
        unmapEvent(type, typeid(Ev), typeid(Cmd));
    }
    void unmapEvent(const std::string& type, std::type_index eventClass, std::type_index commandClass);
    void unmapEvents();

    template <class Cmd, class Ev> bool hasEventCommand(const std::string& type) const
    {
        return hasEventCommand(type, typeid(Ev), typeid(Cmd));
    }
    bool hasEventCommand(const std::string& type, std::type_index eventClass,
                         std::type_index commandClass) const;

    // One observer at a time; an empty one removes it.
    void setObserver(Observer observer) { _observer = std::move(observer); }

private:
    struct Row {
        std::type_index eventClass;
        std::type_index commandClass;
        Factory factory;
        bool oneShot;
        bool removed = false;
    };
    using Rows = std::vector<std::shared_ptr<Row>>;
    // The rows of one type. A dispatch keeps the list it started with; changes replace it.
    struct Slot {
        std::shared_ptr<const Rows> rows;
        EventListener listener;
    };

    void route(const std::shared_ptr<Slot>& slot, Event& event);
    void removeRow(const std::string& type, const std::shared_ptr<Row>& row);

    std::shared_ptr<EventDispatcher> _eventDispatcher;
    std::shared_ptr<Injector> _injector;
    std::unordered_map<std::string, std::shared_ptr<Slot>> _slots;
    Observer _observer;
};

} // namespace platform::mvc

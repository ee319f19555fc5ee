#include "platform/mvc/CommandMap.hpp"

#include "platform/core/Logger.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform::mvc {

CommandMap::CommandMap(std::shared_ptr<EventDispatcher> eventDispatcher, std::shared_ptr<Injector> injector)
    : _eventDispatcher(std::move(eventDispatcher)), _injector(std::move(injector))
{
}

CommandMap::~CommandMap()
{
    // Commands may keep the bus alive after the map: its listeners must not outlive it.
    unmapEvents();
}

void CommandMap::mapEvent(const std::string& type, std::type_index eventClass, std::type_index commandClass,
                          Factory factory, bool oneShot)
{
    if (!factory)
        throw std::logic_error("CommandMap: no factory for the command of \"" + type + "\"");
    if (hasEventCommand(type, eventClass, commandClass))
        throw std::logic_error("CommandMap: the command of \"" + type + "\" is mapped already");

    auto& slot = _slots[type];
    if (!slot) {
        slot = std::make_shared<Slot>();
        slot->rows = std::make_shared<const Rows>();
        // The listener holds the slot, not the map entry: the entry may go while it runs.
        slot->listener = EventListener([this, weak = std::weak_ptr<Slot>(slot)](Event& event) {
            if (auto held = weak.lock())
                route(held, event);
        });
        _eventDispatcher->addEventListener(type, slot->listener, false, PRIORITY);
    }
    auto rows = std::make_shared<Rows>(*slot->rows);
    rows->push_back(std::make_shared<Row>(Row{eventClass, commandClass, std::move(factory), oneShot}));
    slot->rows = std::move(rows);
}

void CommandMap::unmapEvent(const std::string& type, std::type_index eventClass, std::type_index commandClass)
{
    auto found = _slots.find(type);
    if (found == _slots.end())
        return;
    const Rows& rows = *found->second->rows;
    auto at = std::find_if(rows.begin(), rows.end(), [&](const auto& row) {
        return row->eventClass == eventClass && row->commandClass == commandClass;
    });
    if (at != rows.end())
        removeRow(type, *at);
}

void CommandMap::unmapEvents()
{
    for (auto& [type, slot] : _slots) {
        for (const auto& row : *slot->rows)
            row->removed = true;
        _eventDispatcher->removeEventListener(type, slot->listener, false);
    }
    _slots.clear();
}

bool CommandMap::hasEventCommand(const std::string& type, std::type_index eventClass,
                                 std::type_index commandClass) const
{
    auto found = _slots.find(type);
    if (found == _slots.end())
        return false;
    const Rows& rows = *found->second->rows;
    return std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
        return row->eventClass == eventClass && row->commandClass == commandClass;
    });
}

void CommandMap::removeRow(const std::string& type, const std::shared_ptr<Row>& row)
{
    auto found = _slots.find(type);
    if (found == _slots.end())
        return;
    const std::shared_ptr<Slot> slot = found->second;
    row->removed = true;
    auto rows = std::make_shared<Rows>(*slot->rows);
    rows->erase(std::remove(rows->begin(), rows->end(), row), rows->end());
    if (rows->empty()) {
        _eventDispatcher->removeEventListener(type, slot->listener, false);
        _slots.erase(found);
    }
    slot->rows = std::move(rows);
}

void CommandMap::route(const std::shared_ptr<Slot>& slot, Event& event)
{
    const std::shared_ptr<const Rows> rows = slot->rows;
    const std::type_info& eventClass = typeid(event);
    std::shared_ptr<Event> copy;
    for (const auto& row : *rows) {
        if (row->removed || row->eventClass != eventClass)
            continue;
        if (!copy) {
            copy = event.clone();
            const Event* made = copy.get();
            if (!made || typeid(*made) != eventClass)
                throw std::logic_error("CommandMap: an event class of \"" + event.type() +
                                       "\" does not override clone(), so its commands cannot keep it");
        }
        std::shared_ptr<Command> command = row->factory();
        if (!command) {
            logError("CommandMap: the factory of a command of \"" + event.type() + "\" made nothing");
            continue;
        }
        command->setContext(_eventDispatcher, _injector, copy);
        if (row->oneShot)
            removeRow(event.type(), row);
        if (_observer) {
            // A copy: the observer may replace itself.
            const Observer observer = _observer;
            if (!observer(event.type(), row->eventClass, command))
                continue;
        }
        command->execute();
    }
}

} // namespace platform::mvc

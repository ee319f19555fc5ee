/*
 * Keeps listeners in a shared table and runs them along the capture, target and bubble path. A
 * dispatch holds its target's table, weak references to the ancestors' tables and, while listeners
 * run, the current list. Add and remove copy a list that is in use, and the removed flag on the
 * shared entries carries a removal into the running snapshot. A null owner in a table means that
 * its dispatcher is destroyed, so this is tested after each listener call before anything else is
 * touched.
 */
#include "platform/core/EventDispatcher.hpp"

#include <algorithm>

namespace platform {

// Lists hold pointers to entries, so a copied list shares them with the original and a removed
// flag set through one is seen through the other.
struct EventDispatcher::Entry {
    EventListener listener;
    int priority;
    bool removed = false;
};

EventDispatcher::EventDispatcher() : _table(std::make_shared<Table>())
{
    _table->owner = this;
}

EventDispatcher::~EventDispatcher()
{
    // A dispatch still running holds the table: tell it that its listeners are gone.
    _table->owner = nullptr;
    // Clearing the map does not empty a snapshot that a running dispatch holds, so each entry is
    // marked first.
    for (auto& [type, regs] : _table->byType) {
        for (const auto* list : {regs.bubble.get(), regs.capture.get()}) {
            if (list)
                for (const auto& entry : *list)
                    entry->removed = true;
        }
    }
    _table->byType.clear();
}

void EventDispatcher::addEventListener(const std::string& type, EventListener listener, bool useCapture,
                                       int priority, bool)
{
    if (!listener)
        return;
    auto& regs = _table->byType[type];
    auto& slot = useCapture ? regs.capture : regs.bubble;
    if (!slot)
        slot = std::make_shared<List>();
    for (const auto& entry : *slot)
        if (entry->listener == listener)
            return;
    // A count above one means a running dispatch holds this list as its snapshot. Inserting in
    // place could reallocate the vector under its loop.
    if (slot.use_count() > 1)
        slot = std::make_shared<List>(*slot);
    // After every listener of the same or a higher priority.
    auto at = std::find_if(slot->begin(), slot->end(), [&](const auto& e) { return e->priority < priority; });
    // With priorities 5, 0, 0 in the list, a new 3 goes to index 1 and a new 0 to the end.
    slot->insert(at, std::make_shared<Entry>(Entry{std::move(listener), priority}));
}

void EventDispatcher::removeEventListener(const std::string& type, const EventListener& listener,
                                          bool useCapture)
{
    auto found = _table->byType.find(type);
    if (found == _table->byType.end())
        return;
    auto& regs = found->second;
    auto& slot = useCapture ? regs.capture : regs.bubble;
    if (!slot)
        return;
    auto at =
        std::find_if(slot->begin(), slot->end(), [&](const auto& e) { return e->listener == listener; });
    if (at == slot->end())
        return;
    (*at)->removed = true;
    if (slot.use_count() > 1) {
        // The iterator belongs to the old list, so the position is carried over to the copy as an
        // index.
        auto index = at - slot->begin();
        slot = std::make_shared<List>(*slot);
        at = slot->begin() + index;
    }
    slot->erase(at);
    // Empty lists and then empty registrations are dropped, so a type present in the map has at
    // least one listener. hasEventListener relies on this and only looks up the key.
    if (slot->empty())
        slot.reset();
    if (!regs.bubble && !regs.capture)
        _table->byType.erase(found);
}

ListenerHandle EventDispatcher::listen(const std::string& type, EventListener listener, bool useCapture,
                                       int priority)
{
    if (!listener)
        return {};
    addEventListener(type, listener, useCapture, priority);
    // The handle holds the table weakly and goes through its owner, so releasing it after the
    // dispatcher has gone does nothing.
    return ListenerHandle(
        [table = std::weak_ptr<Table>(_table), type, listener = std::move(listener), useCapture] {
            if (auto alive = table.lock(); alive && alive->owner)
                alive->owner->removeEventListener(type, listener, useCapture);
        });
}

// Static, because the dispatcher may be destroyed by a listener while this runs. False means the
// target is gone and the whole dispatch must end; true lets the caller go on, even if this table's
// own dispatcher was destroyed.
bool EventDispatcher::runListeners(const std::shared_ptr<Table>& table, bool useCapture, EventPhase phase,
                                   Event& event, const std::shared_ptr<Table>& targetTable)
{
    auto found = table->byType.find(event.type());
    if (found == table->byType.end())
        return true;
    // The snapshot: changes made by the listeners copy the list instead of touching this one.
    std::shared_ptr<List> snapshot = useCapture ? found->second.capture : found->second.bubble;
    if (!snapshot)
        return true;
    event._currentTarget = table->owner;
    event._phase = phase;
    // The snapshot also keeps the entries alive, so a listener that removes itself is not
    // destroyed while it runs.
    for (const auto& entry : *snapshot) {
        if (entry->removed)
            continue;
        entry->listener(event);
        if (!targetTable->owner)
            return false;
        if (!table->owner || event._stoppedImmediately)
            break;
    }
    return true;
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    const Event::DispatchState outer = event.dispatchState();
    Event::DispatchState fresh;
    fresh.target = this;
    event.setDispatchState(fresh);

    // Held for the whole dispatch, so a listener that destroys a dispatcher on the path is
    // noticed instead of touching freed memory.
    const std::shared_ptr<Table> self = _table;
    // The path is fixed here, before any listener runs, so later changes to the ancestors do not
    // alter this dispatch. From here on only locals and the event are used, since a listener may
    // destroy this dispatcher.
    std::vector<std::weak_ptr<Table>> path;
    for (EventDispatcher* ancestor : propagationPath())
        if (ancestor)
            path.push_back(ancestor->_table);

    auto visit = [&](const std::weak_ptr<Table>& weak, bool useCapture, EventPhase phase) {
        auto table = weak.lock();
        if (!table || !table->owner)
            return true;
        return runListeners(table, useCapture, phase, event, self);
    };

    bool targetAlive = true;
    for (auto it = path.rbegin(); targetAlive && !event._stopped && it != path.rend(); ++it)
        targetAlive = visit(*it, true, EventPhase::Capturing);
    // Only the bubble list runs at the target; its capture listeners serve events sent to
    // dispatchers further in.
    if (targetAlive && !event._stopped)
        targetAlive = runListeners(self, false, EventPhase::AtTarget, event, self);
    if (event.bubbles())
        for (auto it = path.begin(); targetAlive && !event._stopped && it != path.end(); ++it)
            targetAlive = visit(*it, false, EventPhase::Bubbling);

    const bool result = !event._defaultPrevented;
    // A phase other than None on entry means the event was dispatched from one of its own
    // listeners, so the outer dispatch gets its state back. The result was read before, as this
    // overwrites it.
    if (outer.phase != EventPhase::None) {
        event.setDispatchState(outer);
    } else {
        event._currentTarget = nullptr;
        event._phase = EventPhase::None;
        if (!self->owner)
            event._target = nullptr;
    }
    return result;
}

bool EventDispatcher::hasEventListener(std::string_view type) const
{
    return _table->byType.find(type) != _table->byType.end();
}

bool EventDispatcher::willTrigger(std::string_view type) const
{
    if (hasEventListener(type))
        return true;
    for (const EventDispatcher* ancestor : propagationPath())
        if (ancestor && ancestor->hasEventListener(type))
            return true;
    return false;
}

} // namespace platform

/*
 * Records each listener it adds, so that unmapListeners() or the destructor can take them all off
 * again; the record and the dispatcher are changed together to stay in step.
 */
#include "platform/mvc/EventMap.hpp"

#include <algorithm>

namespace platform::mvc {

EventMap::~EventMap()
{
    unmapListeners();
}

void EventMap::mapListener(const std::shared_ptr<EventDispatcher>& dispatcher, const std::string& type,
                           EventListener listener, bool useCapture, int priority)
{
    if (!dispatcher || !listener)
        return;
    // A new dispatcher can get the address of a dead one, so an address match counts only while
    // the recorded dispatcher lives. Priority is not compared: mapping again with another priority
    // keeps the first.
    const bool known = std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return e.address == dispatcher.get() && !e.dispatcher.expired() && e.useCapture == useCapture &&
               e.type == type && e.listener == listener;
    });
    if (known)
        return;
    dispatcher->addEventListener(type, listener, useCapture, priority);
    _entries.push_back({dispatcher, dispatcher.get(), type, std::move(listener), useCapture});
}

void EventMap::unmapListener(const std::shared_ptr<EventDispatcher>& dispatcher, const std::string& type,
                             const EventListener& listener, bool useCapture)
{
    if (!dispatcher)
        return;
    auto at = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return e.address == dispatcher.get() && !e.dispatcher.expired() && e.useCapture == useCapture &&
               e.type == type && e.listener == listener;
    });
    if (at == _entries.end())
        return;
    dispatcher->removeEventListener(type, listener, useCapture);
    _entries.erase(at);
}

void EventMap::unmapListeners()
{
    // Swapped out before any removal, so the loop walks a list that no call made meanwhile can
    // change.
    std::vector<Entry> entries;
    entries.swap(_entries);
    for (const Entry& e : entries)
        if (auto dispatcher = e.dispatcher.lock())
            dispatcher->removeEventListener(e.type, e.listener, e.useCapture);
}

} // namespace platform::mvc

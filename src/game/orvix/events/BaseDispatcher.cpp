/*
 * Wraps an event dispatcher and keeps its own record of what was attached, by event type, so that
 * everything can be detached in one call. Adding and removing go to the dispatcher first and then
 * bring the records into line.
 */
#include "orvix/events/BaseDispatcher.hpp"

#include <algorithm>

namespace bramble {

void BaseDispatcher::addEventListener(const std::string& type, platform::EventListener listener,
                                      bool useCapture, int priority, bool useWeakReference)
{
    dispatcher.addEventListener(type, listener, useCapture, priority, useWeakReference);
    Records records = _hashListeners.get(type).value_or(Records{});
    Record record{std::move(listener), useCapture};
    // Listener and capture flag together identify a record, so the same listener added for both
    // phases is kept twice, and each needs its own removal.
    if (std::find(records.begin(), records.end(), record) == records.end())
        records.push_back(std::move(record));
    _hashListeners.put(type, std::move(records));
}

void BaseDispatcher::removeEventListener(const std::string& type, const platform::EventListener& listener,
                                         bool useCapture)
{
    dispatcher.removeEventListener(type, listener, useCapture);
    auto records = _hashListeners.get(type);
    if (!records)
        return;
    std::erase(*records, Record{listener, useCapture});
    if (records->empty())
        _hashListeners.remove(type);
    else
        _hashListeners.put(type, std::move(*records));
}

void BaseDispatcher::removeListeners()
{
    signal.removeAll();
    // Detaches straight from the dispatcher, because removeEventListener() would change the map
    // during the walk; the records are cleared once at the end.
    for (const auto& type : _hashListeners.keys())
        for (const auto& record : _hashListeners.get(type).value_or(Records{}))
            dispatcher.removeEventListener(type, record.listener, record.useCapture);
    _hashListeners.clear();
}

bool BaseDispatcher::dispatch(platform::Event& event)
{
    signal.dispatch(event.type());
    return dispatcher.dispatchEvent(event);
}

} // namespace bramble

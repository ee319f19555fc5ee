#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/EventListener.hpp"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace platform::mvc {

// The listeners a mediator attaches to the bus or to its view, remembered so that they all go
// with the mediator. Dispatchers are held weakly: one that is gone is simply skipped.
class EventMap {
public:
    EventMap() = default;
    EventMap(const EventMap&) = delete;
    EventMap& operator=(const EventMap&) = delete;
    ~EventMap();

    // The same dispatcher, type, listener and phase twice is mapped once.
    void mapListener(const std::shared_ptr<EventDispatcher>& dispatcher, const std::string& type,
                     EventListener listener, bool useCapture = false, int priority = 0);

    // Only events of class E (or derived from it) reach the function; answers the listener
    // actually added, which unmapListener takes.
    template <class E, class F>
    requires(std::is_base_of_v<Event, E>&& std::is_invocable_v<F&, E&>) EventListener
        mapListener(const std::shared_ptr<EventDispatcher>& dispatcher, const std::string& type, F&& fn,
                    bool useCapture = false, int priority = 0)
    {
        EventListener listener([fn = std::forward<F>(fn)](Event& event) mutable {
            if (auto* typed = dynamic_cast<E*>(&event))
                fn(*typed);
        });
        mapListener(dispatcher, type, listener, useCapture, priority);
        return listener;
    }

    void unmapListener(const std::shared_ptr<EventDispatcher>& dispatcher, const std::string& type,
                       const EventListener& listener, bool useCapture = false);
    // Removes every listener mapped here.
    void unmapListeners();

    std::size_t size() const { return _entries.size(); }

private:
    struct Entry {
        std::weak_ptr<EventDispatcher> dispatcher;
        const EventDispatcher* address;
        std::string type;
        EventListener listener;
        bool useCapture;
    };

    std::vector<Entry> _entries;
};

} // namespace platform::mvc

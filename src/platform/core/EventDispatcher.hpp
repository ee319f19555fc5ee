#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/EventListener.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The runtime's event dispatcher. Listeners run by priority (higher first), then in the order
// they were added. A listener may add or remove listeners, dispatch further events, or destroy
// the dispatcher while a dispatch runs: removal takes effect at once (a removed listener whose
// turn has not come does not run), additions from the next dispatch on, and a destroyed
// dispatcher's dispatch ends after the listener that destroyed it.
class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Adding a listener already registered for the type and phase changes nothing (its first
    // priority stays). Weak references have no meaning here: ownership is explicit.
    void addEventListener(const std::string& type, EventListener listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false);
    void removeEventListener(const std::string& type, const EventListener& listener, bool useCapture = false);
    // Adds the listener for as long as the handle lives. The handle may outlive this dispatcher.
    [[nodiscard]] ListenerHandle listen(const std::string& type, EventListener listener,
                                        bool useCapture = false, int priority = 0);

    // Sends the event through its path: capture (outermost ancestor first), target, then bubble
    // when the event bubbles. False when a listener prevented the default of a cancelable
    // event. An event dispatched again from one of its own listeners goes out as it is and
    // gets its outer dispatch state back afterwards.
    bool dispatchEvent(Event& event);

    // Whether this dispatcher has a listener for the type, in either phase.
    bool hasEventListener(std::string_view type) const;
    // Whether this dispatcher or one on its propagation path has a listener for the type.
    bool willTrigger(std::string_view type) const;

protected:
    // The dispatchers an event passes through besides this one, nearest first (a display
    // object's parent, its parent, ... the stage). The plain dispatcher has none, so its
    // events see the target phase only.
    virtual std::vector<EventDispatcher*> propagationPath() const { return {}; }

private:
    struct Entry;
    using List = std::vector<std::shared_ptr<Entry>>;
    struct Registrations {
        // Shared with running dispatches; copied before a change (so a dispatch keeps its snapshot).
        std::shared_ptr<List> bubble;
        std::shared_ptr<List> capture;
    };
    struct Table {
        EventDispatcher* owner = nullptr;
        std::map<std::string, Registrations, std::less<>> byType;
    };

    static bool runListeners(const std::shared_ptr<Table>& table, bool useCapture, EventPhase phase,
                             Event& event, const std::shared_ptr<Table>& targetTable);

    std::shared_ptr<Table> _table;
};

} // namespace platform

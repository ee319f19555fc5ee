#pragma once

#include "fw/tools/collections/HashMap.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Signal.hpp"

#include <string>
#include <vector>

namespace bramble {

// Base of services that offer listeners of their own outside the context's bus. Every
// dispatch first tells `signal` the type text, then sends the event to the listeners.
//
// Every listener added is remembered (not only the last one of each type), so that
// removeListeners() really detaches them all: a listener left attached would, for example,
// pay a reward twice.
class BaseDispatcher {
public:
    BaseDispatcher() = default;
    virtual ~BaseDispatcher() = default;
    BaseDispatcher(const BaseDispatcher&) = delete;
    BaseDispatcher& operator=(const BaseDispatcher&) = delete;

    void addEventListener(const std::string& type, platform::EventListener listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false);
    // Detaches that listener and forgets its record.
    void removeEventListener(const std::string& type, const platform::EventListener& listener,
                             bool useCapture = false);
    // Removes every listener of the signal and every listener ever added and still attached.
    void removeListeners();

    bool dispatch(platform::Event& event);
    bool hasEventListener(const std::string& type) const { return dispatcher.hasEventListener(type); }
    bool willTrigger(const std::string& type) const { return dispatcher.willTrigger(type); }

protected:
    platform::Signal<const std::string&> signal;
    platform::EventDispatcher dispatcher;

private:
    struct Record {
        platform::EventListener listener;
        bool useCapture;
        bool operator==(const Record&) const = default;
    };
    using Records = std::vector<Record>;
    HashMap<std::string, Records> _hashListeners;
};

} // namespace bramble

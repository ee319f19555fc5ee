#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class EventDispatcher;

enum class EventPhase : std::uint8_t { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// The runtime's event: a type text, two flags, and the state a dispatch gives it. Game events
// derive from it and add their payload; each subclass overrides clone() so that a copy keeps
// its class.
class Event {
public:
    static constexpr const char* ENTER_FRAME = "enterFrame";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    // A copy takes the type, the flags and (in subclasses) the payload, never the dispatch
    // state: a copied event is ready to be dispatched anew.
    Event(const Event& other);
    Event& operator=(const Event& other);
    virtual ~Event() = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }

    // The dispatcher the event was sent to; stays set after the dispatch.
    EventDispatcher* target() const { return _target; }
    // The dispatcher whose listeners are running; null outside a dispatch.
    EventDispatcher* currentTarget() const { return _currentTarget; }
    EventPhase eventPhase() const { return _phase; }

    // The listeners of the current dispatcher still run; no further dispatcher is visited.
    void stopPropagation() { _stopped = true; }
    // No further listener runs at all.
    void stopImmediatePropagation()
    {
        _stopped = true;
        _stoppedImmediately = true;
    }
    // Has an effect on cancelable events only.
    void preventDefault()
    {
        if (_cancelable)
            _defaultPrevented = true;
    }
    bool isDefaultPrevented() const { return _defaultPrevented; }

    virtual std::shared_ptr<Event> clone() const;

protected:
    void setType(std::string type) { _type = std::move(type); }

private:
    friend class EventDispatcher;

    struct DispatchState {
        EventDispatcher* target = nullptr;
        EventDispatcher* currentTarget = nullptr;
        EventPhase phase = EventPhase::None;
        bool stopped = false;
        bool stoppedImmediately = false;
        bool defaultPrevented = false;
    };
    DispatchState dispatchState() const;
    void setDispatchState(const DispatchState& state);

    std::string _type;
    bool _bubbles;
    bool _cancelable;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    EventPhase _phase = EventPhase::None;
    bool _stopped = false;
    bool _stoppedImmediately = false;
    bool _defaultPrevented = false;
};

} // namespace platform
